/*
 * Each switch call changes the local scale of a single transform; Apply serves both directions and
 * picks the scale by its flag.
 */
#include "framework/ui/TabScaleValue.h"

namespace QXPackage {

void TabScaleValue::ActivateTab(int index) {
    Apply(index, true);
}

void TabScaleValue::DeactivateTab(int index) {
    Apply(index, false);
}

void TabScaleValue::Apply(int index, bool active) {
    auto* t = targetList[index].get();
    // A missing entry is reported and left out, so no null transform is touched.
    if (!t) {
        ReportMissing("targetList", index);
        return;
    }
    t->setLocalScale((active ? activeScale : deactiveScale));
}

std::vector<std::string> TabScaleValue::MissingEntries() const {
    std::vector<std::string> out;
    for (size_t i = 0; i < targetList.size(); ++i)
        if (!targetList[i]) out.push_back("targetList[" + std::to_string(i) + "]");
    return out;
}

}  // namespace QXPackage
