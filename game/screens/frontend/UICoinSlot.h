// One offer of the shop's coin page: coins for gems. A purchase the wallet
// cannot pay only warns; a paid one credits the coins and marks the progress
// changed (written by the next save).
#pragma once

#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/Cost.h"

namespace QXPackage::Vorlane {

class UICoinSlot : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UICoinSlot";

    engine::Ref<engine::Text> _tName;
    engine::Ref<engine::Text> tDesc;
    engine::Ref<engine::Text> _tCost;
    Cost _cost;
    Cost _reward;
    engine::Ref<engine::SceneObject> _effActive;

    void OnEnable() override;
    void UpdateUI();
    void OnButtonPurchase();

    template <class V>
    void Fields(V& v) {
        v("_tName", _tName);
        v("tDesc", tDesc);
        v("_tCost", _tCost);
        v("_cost", _cost);
        v("_reward", _reward);
        v("_effActive", _effActive);
    }
};

}  // namespace QXPackage::Vorlane
