/*
 * Overwrites the image's colour on both paths, so its earlier colour is not kept. Empty entries
 * are passed over without a log.
 */
#include "framework/ui/TabImageColor.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(TabImageColor) {
    type.BaseType<Tab>();
}

void TabImageColor::ActivateTab(int index) {
    if (auto* t = targetList[index].get()) t->color = activeColor;
}

void TabImageColor::DeactivateTab(int index) {
    if (auto* t = targetList[index].get()) t->color = deactiveColor;
}

}  // namespace QXPackage
