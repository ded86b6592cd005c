/*
 * Moves a named UI element through the menu manager, and asks the same manager to undo it.
 */
#include "framework/ui/TuaAttachTransform.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/ui/MenuManager.h"

namespace QXPackage {

ENGINE_REFLECT(TuaAttachTransform) {}

void TuaAttachTransform::Next(EndCallback endCallback) {
    isMoved = true;
    if (MenuManager* manager = MenuManager::Instance())
        manager->ReparentTo(uiName, newParent.get(), beforeRefreshParent);
    Report(endCallback);
}

void TuaAttachTransform::Close() {
    // A step closed before its Next ran has moved nothing, so there is nothing to put back.
    if (!isMoved) return;
    if (MenuManager* manager = MenuManager::Instance()) manager->ReparentToOrigin(uiName);
}

}  // namespace QXPackage
