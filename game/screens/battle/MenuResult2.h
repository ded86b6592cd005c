// The in-game result panel: the title and the player's score; both buttons
// hand the end of the game to the scene graph.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

namespace QXPackage::Vorlane {

class MenuResult2 : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuResult2";

    engine::Ref<engine::Text> _tTitle;
    engine::Ref<engine::Text> _tScore;

    void OnEnable() override;
    void ButtonAct_Restart();
    void ButtonAct_Exit();

    // "VICTORIOUS" or "DEFEATED".
    static std::string TitleText(bool won);
    // "<score> <sprite name=pts>N" with the player's score.
    static std::string ScoreText(int64_t score);

    template <class V>
    void Fields(V& v) {
        v("_tTitle", _tTitle);
        v("_tScore", _tScore);
    }
};

}  // namespace QXPackage::Vorlane
