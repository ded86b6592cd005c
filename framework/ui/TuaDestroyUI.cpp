/*
 * Finds the named element in the menu manager and destroys its scene object; an unknown name or a
 * missing manager is skipped, and the step still reports done.
 */
#include "framework/ui/TuaDestroyUI.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/ui/MenuManager.h"

namespace QXPackage {

ENGINE_REFLECT(TuaDestroyUI) {}

void TuaDestroyUI::Next(EndCallback endCallback) {
    MenuManager* manager = MenuManager::Instance();
    if (manager && manager->HasNamedUI(uiName))
        if (engine::Transform* ui = manager->GetNamedUI(uiName).ui.get()) engine::Destroy(ui->sceneObject());
    Report(endCallback);
}

}  // namespace QXPackage
