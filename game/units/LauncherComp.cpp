/*
 * Refills the parent unit's launcher list from this object's children. Clearing first keeps a
 * repeated run from doubling the entries; without a parent or a GridMover on it, nothing changes.
 */
#include "game/units/LauncherComp.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/units/GridMover.h"

namespace QXPackage::Vorlane {

void LauncherComp::SetLauncher() {
    auto* parent = transform()->parent();
    GridMover* mover = parent ? parent->sceneObject()->GetComponent<GridMover>() : nullptr;
    if (!mover) return;
    mover->launcher.clear();
    for (auto* child : transform()->children()) mover->launcher.emplace_back(child);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::LauncherComp) {
    type.Method("SetLauncher", &QXPackage::Vorlane::LauncherComp::SetLauncher);
}
