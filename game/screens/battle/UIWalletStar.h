// The player's stars and star income in a game, for panels that show only these.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

namespace QXPackage::Vorlane {

class HexaPlayData;
class UserState;

class UIWalletStar : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIWalletStar";

    engine::Ref<engine::Text> _tStar;
    engine::Ref<engine::Text> _tAddStar;

    void OnEnable() override;
    void OnDisable() override;
    void OnStarChange(int32_t star);
    void OnAddStarChange(int32_t star);

    template <class V>
    void Fields(V& v) {
        v("_tStar", _tStar);
        v("_tAddStar", _tAddStar);
    }

private:
    std::shared_ptr<HexaPlayData> _game;
    std::shared_ptr<UserState> _player;
};

}  // namespace QXPackage::Vorlane
