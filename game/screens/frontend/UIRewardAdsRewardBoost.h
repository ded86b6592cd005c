// The rewarded-ad page's panel on doubled game rewards; laid out in data, it
// has no behaviour of its own.
#pragma once

#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/ui/TabSelectValue.h"

namespace QXPackage::Vorlane {

class UIRewardAdsRewardBoost : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIRewardAdsRewardBoost";

    TabSelectValue _state;
    engine::Ref<engine::Text> _tRemain;
    engine::Ref<engine::SceneObject> _effPurchase;

    template <class V>
    void Fields(V& v) {
        v("_state", _state);
        v("_tRemain", _tRemain);
        v("_effPurchase", _effPurchase);
    }
};

}  // namespace QXPackage::Vorlane
