/*
 * Sets `sizeDelta` on one rect per call, taking the active or inactive size through `Apply`. An
 * empty entry is logged and left, so the rects after it still get their size.
 */
#include "framework/ui/TabRectSize.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(TabRectSize) {
    type.BaseType<Tab>();
}

void TabRectSize::ActivateTab(int index) {
    Apply(index, true);
}

void TabRectSize::DeactivateTab(int index) {
    Apply(index, false);
}

void TabRectSize::Apply(int index, bool active) {
    auto* t = targetList[index].get();
    if (!t) {
        ReportMissing("targetList", index);
        return;
    }
    t->sizeDelta = (active ? activeSize : deactiveSize);
}

// Names gaps by zero-based index, in list order; an empty list gives none.
std::vector<std::string> TabRectSize::MissingEntries() const {
    std::vector<std::string> out;
    for (size_t i = 0; i < targetList.size(); ++i)
        if (!targetList[i]) out.push_back("targetList[" + std::to_string(i) + "]");
    return out;
}

}  // namespace QXPackage
