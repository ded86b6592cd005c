/*
 * Forwards panelIndex unchanged to the menu manager; when there is no manager, nothing happens.
 */
#include "framework/PMSoloPanelCanvas.h"

#include "framework/ui/MenuManager.h"

namespace QXPackage {

ENGINE_REFLECT(PMSoloPanelCanvas) {
    engine::RegisterFsmAction(type);
}

void PMSoloPanelCanvas::Act() {
    if (auto* menus = MenuManager::Instance()) menus->SoloPanelCanvas(panelIndex);
}

}  // namespace QXPackage
