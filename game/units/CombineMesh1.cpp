/*
 * Runs CombineMesh's merge without a previous mesh, so the object's own mesh counts as a part.
 */
#include "game/units/CombineMesh1.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/units/CombineMesh.h"

namespace QXPackage::Vorlane {

void CombineMesh1::Start() {
    CombineMesh::MergeBelow(sceneObject());
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::CombineMesh1) {}
