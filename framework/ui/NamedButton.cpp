/*
 * Ties a button to the menu manager's name registry through enabling and disabling, and passes
 * clicks on as an event carrying buttonName.
 */
#include "framework/ui/NamedButton.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "framework/ui/MenuManager.h"

namespace QXPackage {

ENGINE_REFLECT(NamedButton) {}

void NamedButton::ButtonAct() {
    MenuManager::OnNamedButtonClick.Raise(buttonName);
}

void NamedButton::OnEnable() {
    if (auto* manager = MenuManager::Instance())
        manager->RegisterNamedButton(buttonName, GetComponent<engine::Button>());
}

void NamedButton::OnDisable() {
    // A persistent button keeps its entry while disabled, so it can still be looked up by name.
    if (persist) return;
    auto* manager = MenuManager::Instance();
    // A later button may have taken the name over; its entry stays.
    if (manager && manager->HasNamedButton(buttonName) &&
        manager->GetNamedButton(buttonName) == GetComponent<engine::Button>())
        manager->DeregisterNamedButton(buttonName);
}

}  // namespace QXPackage
