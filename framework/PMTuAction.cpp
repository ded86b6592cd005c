/*
 * Destroys the scene object behind a named entry of the menu manager's namedUI map, looked up at
 * the moment the action runs.
 */
#include "framework/PMTuAction.h"

#include "engine/core/SceneObject.h"
#include "framework/ui/MenuManager.h"

namespace QXPackage {

ENGINE_REFLECT(PMTuAction) {
    engine::RegisterFsmAction(type);
}

void PMTuAction::Act() {
    if (actionName != "destroy" || args.empty()) return;
    auto* menus = MenuManager::Instance();
    if (!menus) return;
    auto it = menus->namedUI.find(args[0]);
    // An entry may hold an empty ui, so finding the name is not enough.
    if (it == menus->namedUI.end() || !it->second.ui) return;
    engine::Destroy(it->second.ui->sceneObject());
}

}  // namespace QXPackage
