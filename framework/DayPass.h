// Notices that the calendar day changed since the last check (local time) and
// raises the events on which the game resets its daily counters and offers the
// attendance reward; a change that also enters a new Monday-based week raises
// OnNewWeek. The date of the last check lives in the saved progress.
#pragma once

#include <memory>

#include "framework/IDayPass.h"
#include "framework/QXAction.h"

namespace QXPackage {

class DayPass {
public:
    static inline std::shared_ptr<IDayPass> _dayPass;
    // Raised with the number of calendar days passed.
    static inline QXAction<int> OnDayPass;
    static inline QXAction<> OnNewWeek;

    static void Init(std::shared_ptr<IDayPass> store) { _dayPass = std::move(store); }

    // True when a later calendar day than the stored one has come; then the
    // present moment is stored and the events are raised. A clock set back
    // stores the present moment and raises nothing.
    static bool CheckAndUpdateDayPass();
};

}  // namespace QXPackage
