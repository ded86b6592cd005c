/*
 * Replaces the whole local scale of one target per call, so a scale set elsewhere is lost at the
 * next selection. `Apply` reports an empty entry before it could be dereferenced.
 */
#include "framework/ui/TabScale.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(TabScale) {
    type.BaseType<Tab>();
}

void TabScale::ActivateTab(int index) {
    Apply(index, true);
}

void TabScale::DeactivateTab(int index) {
    Apply(index, false);
}

void TabScale::Apply(int index, bool active) {
    auto* t = targetList[index].get();
    if (!t) {
        ReportMissing("targetList", index);
        return;
    }
    t->setLocalScale((active ? activeScale : deactiveScale));
}

// Makes the same null check as `Apply`, but for the whole list at once.
std::vector<std::string> TabScale::MissingEntries() const {
    std::vector<std::string> out;
    for (size_t i = 0; i < targetList.size(); ++i)
        if (!targetList[i]) out.push_back("targetList[" + std::to_string(i) + "]");
    return out;
}

}  // namespace QXPackage
