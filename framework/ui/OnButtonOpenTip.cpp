/*
 * Turns each name in _tipName into a tip entry with a close button and registers it with the tip
 * manager, in list order; without a manager the click does nothing.
 */
#include "framework/ui/OnButtonOpenTip.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/ui/UITipManager.h"

namespace QXPackage {

ENGINE_REFLECT(OnButtonOpenTip) {}

void OnButtonOpenTip::ButtonAct() {
    UITipManager* manager = UITipManager::Instance();
    if (!manager) return;
    for (const auto& name : _tipName) {
        if (!manager->FindTip(name)) {
            engine::Log::Warningf("OnButtonOpenTip \"{}\": no tip dialogue named '{}'", sceneObject()->name(),
                                  name);
            // An unknown name costs only its own tip; the remaining names are still registered.
            continue;
        }
        UITipManager::TipEntity e;
        e._tipName = name;
        e._useCloseButton = true;
        manager->RegistTip(std::move(e));
    }
}

}  // namespace QXPackage
