/*
 * Both looks share `Apply`, which writes one of two colours, or reports an empty entry and leaves
 * it. The index is used unchecked, so it must lie within `targetList`.
 */
#include "framework/ui/TabImageColorValue.h"

namespace QXPackage {

void TabImageColorValue::ActivateTab(int index) {
    Apply(index, true);
}

void TabImageColorValue::DeactivateTab(int index) {
    Apply(index, false);
}

void TabImageColorValue::Apply(int index, bool active) {
    auto* t = targetList[index].get();
    if (!t) {
        ReportMissing("targetList", index);
        return;
    }
    t->color = (active ? activeColor : deactiveColor);
}

// Lists empty entries by position, without changing a colour.
std::vector<std::string> TabImageColorValue::MissingEntries() const {
    std::vector<std::string> out;
    for (size_t i = 0; i < targetList.size(); ++i)
        if (!targetList[i]) out.push_back("targetList[" + std::to_string(i) + "]");
    return out;
}

}  // namespace QXPackage
