/*
 * Assigns activeMat or deactiveMat to one label's font material per call; a null material is
 * assigned as it is, without a check.
 */
#include "framework/ui/TabTextMeshMat.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(TabTextMeshMat) {
    type.BaseType<Tab>();
}

void TabTextMeshMat::ActivateTab(int index) {
    if (auto* t = targetList[index].get()) t->fontMaterial = activeMat;
}

void TabTextMeshMat::DeactivateTab(int index) {
    if (auto* t = targetList[index].get()) t->fontMaterial = deactiveMat;
}

}  // namespace QXPackage
