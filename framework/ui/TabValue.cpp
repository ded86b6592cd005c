/*
 * Select turns one number into one call per tab, in index order; derived types supply the effect.
 */
#include "framework/ui/TabValue.h"

#include "engine/core/Log.h"

namespace QXPackage {

void TabValue::Select(int n) {
    currentTabNum = n;
    const int length = Length();
    if (n < 0 || n >= length) {
        OutRangeCallback.Raise();
        OutOfRange();
    }
    // Runs for an out-of-range n too: with n = 5 and 3 tabs, all three are deactivated.
    for (int i = 0; i < length; ++i) {
        if (i == n)
            ActivateTab(i);
        else
            DeactivateTab(i);
    }
}

void TabValue::ReportMissing(std::string_view list, int index) const {
    engine::Log::Errorf("{}: entry {} of {} is missing", KindName(), index, list);
}

}  // namespace QXPackage
