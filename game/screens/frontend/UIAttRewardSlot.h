// One day of the attendance popup: its state (0 future, 1 today, 2 claimed,
// 3 missed but still claimable) and the day's date; its button claims that day
// without the day's ship.
#pragma once

#include <string_view>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/TabSelectValue.h"

namespace QXPackage::Vorlane {

class ModalAttendanceReward;

class UIAttRewardSlot : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIAttRewardSlot";

    engine::Ref<ModalAttendanceReward> _parentUI;
    engine::Ref<engine::Image> _iBg;
    TabSelectValue _state;
    engine::Ref<engine::Text> _tLimitDay;
    int _stateIndex = 0;
    int _index = 0;

    void Init(int index);
    virtual void UpdateUI();
    virtual void OnButtonGetReward();

    template <class V>
    void Fields(V& v) {
        v("_parentUI", _parentUI);
        v("_iBg", _iBg);
        v("_state", _state);
        v("_tLimitDay", _tLimitDay);
    }
};

}  // namespace QXPackage::Vorlane
