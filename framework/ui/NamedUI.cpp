/*
 * Registers the element with its current parent on enabling and removes that entry on disabling,
 * unless persistObj is set.
 */
#include "framework/ui/NamedUI.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/ui/MenuManager.h"

namespace QXPackage {

ENGINE_REFLECT(NamedUI) {}

void NamedUI::OnEnable() {
    auto* manager = MenuManager::Instance();
    if (!manager) return;
    // Without onlyOne, registration goes ahead even when the name is already present.
    if (onlyOne && manager->HasNamedUI(uiName)) return;
    manager->RegisterNamedUI(uiName, transform()->parent(), transform());
}

void NamedUI::OnDisable() {
    if (persistObj) return;
    auto* manager = MenuManager::Instance();
    if (manager && manager->HasNamedUI(uiName) && manager->GetNamedUI(uiName).ui.get() == transform())
        manager->DeregisterNamedUI(uiName);
}

}  // namespace QXPackage
