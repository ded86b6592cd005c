// The attendance arithmetic of the first fourteen days after the first start:
// the day index, the state of each day and the number of days left to claim.
// Days are read only inside the record: a day before the first start (a clock
// set back) or after the fourteenth has no state to claim.
#pragma once

#include <string_view>

#include "framework/QXAction.h"

namespace QXPackage::Vorlane {

class RefAttReward {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.RefAttReward";
    static constexpr int kDays = 14;

    // Raised after a claim and on each new day.
    static inline QXAction<> _OnAttRewardListChange;

    // Whole days from the first start to today (the first day is 0).
    static int GetDayEstFromGameStart();
    // 1 today and not claimed, 2 claimed, 3 an earlier day not claimed, 0 a
    // future day, a day outside the record, or today beyond the fourteen days.
    static int GetState(int dayIndex);
    static int GetState(int dayIndex, int today);
    // The days up to today not yet claimed; -1 once the period is over and all are claimed.
    static int GetAttRewardCount();
    static int GetAttRewardCount(int today);
};

}  // namespace QXPackage::Vorlane
