/*
 * Passes the button name to the menu manager and reports done at once, even when there is no
 * manager.
 */
#include "framework/ui/TuaClickNamedBtn.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/ui/MenuManager.h"

namespace QXPackage {

ENGINE_REFLECT(TuaClickNamedBtn) {}

void TuaClickNamedBtn::Next(EndCallback endCallback) {
    if (MenuManager* manager = MenuManager::Instance()) manager->ClickNamedButton(btnName);
    Report(endCallback);
}

}  // namespace QXPackage
