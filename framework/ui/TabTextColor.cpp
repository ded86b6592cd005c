/*
 * Sets the color member of one list entry per call, taking activeColor or deactiveColor by Apply's
 * flag.
 */
#include "framework/ui/TabTextColor.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(TabTextColor) {
    type.BaseType<Tab>();
}

void TabTextColor::ActivateTab(int index) {
    Apply(index, true);
}

void TabTextColor::DeactivateTab(int index) {
    Apply(index, false);
}

void TabTextColor::Apply(int index, bool active) {
    auto* t = targetList[index].get();
    if (!t) {
        // The report carries the list's name and the index, so the empty slot can be found; the
        // entry is then skipped.
        ReportMissing("targetList", index);
        return;
    }
    t->color = (active ? activeColor : deactiveColor);
}

std::vector<std::string> TabTextColor::MissingEntries() const {
    std::vector<std::string> out;
    for (size_t i = 0; i < targetList.size(); ++i)
        if (!targetList[i]) out.push_back("targetList[" + std::to_string(i) + "]");
    return out;
}

}  // namespace QXPackage
