// The main screen's attendance button: shown through the fourteen days, it
// shines and counts "1" while today's reward waits, and opens the popup.
#pragma once

#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/routines/Routine.h"
#include "engine/ui/UIShiny.h"
#include "game/screens/common/RichTextSlot.h"

namespace QXPackage::Vorlane {

class UIAttRewardButton : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIAttRewardButton";

    engine::Ref<engine::SceneObject> _anchor;
    RichTextSlot _tRewardCount;
    engine::Ref<engine::UIShiny> _uiEff;

    void OnEnable() override;
    void OnDisable() override;
    void UpdateUI();
    void OnDayPass(int day);
    void OnButtonShowReward();

    template <class V>
    void Fields(V& v) {
        v("_anchor", _anchor);
        v("_tRewardCount", _tRewardCount);
        v("_uiEff", _uiEff);
    }

private:
    engine::Routine UpdateLater();
    engine::RoutineHandle _pending;
};

}  // namespace QXPackage::Vorlane
