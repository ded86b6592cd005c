/*
 * Closes the exit question through the menu manager or asks the engine to quit. The quit path
 * leaves the menu open, while the back path does nothing when no menu manager exists.
 */
#include "game/screens/frontend/ModalExitInMain.h"

#include "engine/core/Application.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/ui/MenuManager.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(ModalExitInMain) {
    type.BaseType<Menu>();
    type.Method("OnBackEvent", &ModalExitInMain::OnBackEvent);
    type.Method("OnButtonExitGame", &ModalExitInMain::OnButtonExitGame);
}

void ModalExitInMain::OnBackEvent() {
    if (auto* menus = MenuManager::Instance()) menus->CloseMenu<ModalExitInMain>(sceneObject());
}

void ModalExitInMain::OnButtonExitGame() {
    engine::Application::Quit();
}

}  // namespace QXPackage::Vorlane
