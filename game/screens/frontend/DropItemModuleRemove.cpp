/*
 * Takes the carried module off the current ship design. It accepts the "module" type alone;
 * dropping a "moduleModel" here plays the sound and changes nothing.
 */
#include "game/screens/frontend/DropItemModuleRemove.h"

#include <any>

#include "engine/reflect/TypeRegistry.h"
#include "framework/Audio.h"
#include "game/data/UnitData.h"
#include "game/screens/frontend/DragItemManager.h"
#include "game/screens/frontend/MenuShipManageModule.h"
#include "game/screens/frontend/UIModuleDraggable.h"

namespace QXPackage::Vorlane {

void DropItemModuleRemove::DropItemAction() {
    Audio::PlayOneShot("assign");
    if (!_dm || _dm->_itemType != "module") return;
    std::any payload = _dm->Payload();
    auto* handle = std::any_cast<engine::Ref<UIModuleDraggable>>(&payload);
    // The payload is a grid handle, not the module itself, so the module is looked up through the
    // handle at the time of the drop.
    auto module = handle && *handle ? (*handle)->CoveringModule() : nullptr;
    auto design = MenuShipManageModule::_CurrentShipData;
    if (module && design) design->DeequipmentModule(module);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::DropItemModuleRemove) {
    type.BaseType<QXPackage::Vorlane::DropItem>();
}
