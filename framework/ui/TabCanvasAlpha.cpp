/*
 * Both looks go through `Apply`, which logs an empty entry and returns, so one gap does not stop
 * `Select` from updating the remaining groups.
 */
#include "framework/ui/TabCanvasAlpha.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(TabCanvasAlpha) {
    type.BaseType<Tab>();
}

void TabCanvasAlpha::ActivateTab(int index) {
    Apply(index, true);
}

void TabCanvasAlpha::DeactivateTab(int index) {
    Apply(index, false);
}

void TabCanvasAlpha::Apply(int index, bool active) {
    auto* t = targetList[index].get();
    if (!t) {
        ReportMissing("targetList", index);
        return;
    }
    t->alpha = (active ? activeAlpha : deactiveAlpha);
}

// Finds the same gaps without a selection; with only entry 1 empty it returns "targetList[1]".
std::vector<std::string> TabCanvasAlpha::MissingEntries() const {
    std::vector<std::string> out;
    for (size_t i = 0; i < targetList.size(); ++i)
        if (!targetList[i]) out.push_back("targetList[" + std::to_string(i) + "]");
    return out;
}

}  // namespace QXPackage
