// A tutorial step that pins a pointer over the player's first flagship.
#pragma once

#include <string_view>

#include "game/screens/battle/TuaShipFollow.h"

namespace QXPackage::Vorlane {

class TuaWardenFollow : public TuaShipFollow {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.TuaWardenFollow";

    template <class V>
    void Fields(V& v) {
        TutorialAction::Fields(v);
        v("_followUI", _followUI);
        v("_offset", _offset);
    }

protected:
    engine::SceneObject* FindTarget() const override;
};

}  // namespace QXPackage::Vorlane
