/*
 * Turns a single scene object on or off per call; the index must lie within objList, which
 * operator[] doesn't check.
 */
#include "framework/ui/TabSelect.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(TabSelect) {
    type.BaseType<Tab>();
}

void TabSelect::ActivateTab(int index) {
    if (auto* t = objList[index].get()) t->SetActive(true);
}

void TabSelect::DeactivateTab(int index) {
    if (auto* t = objList[index].get()) t->SetActive(false);
}

}  // namespace QXPackage
