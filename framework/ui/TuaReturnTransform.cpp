/*
 * Asks the menu manager for the return by name, so it needs no reference to the action that moved
 * the element.
 */
#include "framework/ui/TuaReturnTransform.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/ui/MenuManager.h"

namespace QXPackage {

ENGINE_REFLECT(TuaReturnTransform) {}

void TuaReturnTransform::Next(EndCallback endCallback) {
    if (MenuManager* manager = MenuManager::Instance()) manager->ReparentToOrigin(uiName);
    Report(endCallback);
}

}  // namespace QXPackage
