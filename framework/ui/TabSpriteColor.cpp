/*
 * Recolours one sprite renderer per call: the two overrides differ in the flag they hand to Apply,
 * which overwrites the renderer's colour.
 */
#include "framework/ui/TabSpriteColor.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(TabSpriteColor) {
    type.BaseType<Tab>();
}

void TabSpriteColor::ActivateTab(int index) {
    Apply(index, true);
}

void TabSpriteColor::DeactivateTab(int index) {
    Apply(index, false);
}

void TabSpriteColor::Apply(int index, bool active) {
    auto* t = targetList[index].get();
    if (!t) {
        ReportMissing("targetList", index);
        return;
    }
    t->color = (active ? activeColor : deactiveColor);
}

// Names the empty slots by position: with slot 1 of three unset, the result is "targetList[1]".
std::vector<std::string> TabSpriteColor::MissingEntries() const {
    std::vector<std::string> out;
    for (size_t i = 0; i < targetList.size(); ++i)
        if (!targetList[i]) out.push_back("targetList[" + std::to_string(i) + "]");
    return out;
}

}  // namespace QXPackage
