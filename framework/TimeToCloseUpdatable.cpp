/*
 * Each menu opening clears isClosed and starts the deadline; the first update past it closes the
 * menu by one of two routes.
 */
#include "framework/TimeToCloseUpdatable.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/ui/Menu.h"
#include "framework/ui/MenuManager.h"

namespace QXPackage {

ENGINE_REFLECT(TimeToCloseUpdatable) {
    type.BaseType<UpdatableBehaviour>();
}

void TimeToCloseUpdatable::OnMenuOpening() {
    isClosed = false;
    StartDeadline();
}

void TimeToCloseUpdatable::OnUpdate(float, float, float currentTime, float currentRealTime) {
    if (isClosed || !PastDeadline(currentTime, currentRealTime)) return;
    // Set before closing, so the close is tried once per opening, even when no manager or menu is
    // found.
    isClosed = true;
    if (closeWithMenuManager) {
        if (auto* menus = MenuManager::Instance())
            menus->CloseMenu<Menu>(sceneObject()->name());
        else
            engine::Log::Warningf("timed close of '{}' found no menu manager", sceneObject()->name());
    } else if (auto* menu = GetComponent<Menu>()) {
        // Without the manager, the menu must be a component of this same object.
        menu->Close();
    } else {
        engine::Log::Warningf("timed close on '{}' has no menu to close", sceneObject()->name());
    }
}

}  // namespace QXPackage
