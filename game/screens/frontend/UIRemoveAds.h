// The ad-removal display of the rewarded-ad page: owned once the player's
// "raKey" flag is set, which also pays ad rewards without an ad.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "framework/ui/TabSelectValue.h"

namespace QXPackage::Vorlane {

class UIRemoveAds : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIRemoveAds";

    TabSelectValue _state;  // 0 not owned, 1 owned
    engine::Ref<engine::SceneObject> _effPurchase;

    void OnEnable() override;

    template <class V>
    void Fields(V& v) {
        v("_state", _state);
        v("_effPurchase", _effPurchase);
    }
};

}  // namespace QXPackage::Vorlane
