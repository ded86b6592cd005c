// The plain result screen: the title with the won/lost tab, the player's score
// and the win or loss sound when music is on.
#pragma once

#include <string_view>

#include "engine/ui/Text.h"
#include "framework/ui/IMenuManagerEventHandler.h"
#include "framework/ui/MenuWithTween.h"
#include "framework/ui/TabSelectValue.h"

namespace QXPackage::Vorlane {

class MenuResult : public MenuWithTween<MenuResult>, public IMenuManagerEventHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuResult";

    engine::Ref<engine::Text> _tTitle;
    engine::Ref<engine::Text> _tScore;
    TabSelectValue _winState;

    void OnEnable() override;
    void ButtonAct_Restart();
    void OnBackEvent() override;

    template <class V>
    void Fields(V& v) {
        MenuWithTween<MenuResult>::Fields(v);
        v("_tTitle", _tTitle);
        v("_tScore", _tScore);
        v("_winState", _winState);
    }
};

}  // namespace QXPackage::Vorlane
