/*
 * Recolours one targetList entry per call; an empty entry is passed over without a report, and
 * index must lie within the list.
 */
#include "framework/ui/TabTextMeshColor.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(TabTextMeshColor) {
    type.BaseType<Tab>();
}

void TabTextMeshColor::ActivateTab(int index) {
    if (auto* t = targetList[index].get()) t->color = activeColor;
}

void TabTextMeshColor::DeactivateTab(int index) {
    if (auto* t = targetList[index].get()) t->color = deactiveColor;
}

}  // namespace QXPackage
