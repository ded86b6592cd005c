/*
 * Fills a notice from a tech id and, on back, runs the opener's callback before closing.
 */
#include "game/screens/battle/ModalTechComplete.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/ui/MenuManager.h"
#include "game/data/Tech.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(ModalTechComplete) {
    type.BaseType<Menu>();
    type.Method("OnBackEvent", &ModalTechComplete::OnBackEvent);
}

void ModalTechComplete::Init(const std::string& id, std::function<void()> callback) {
    _id = id;
    _callback = std::move(callback);
    _tech = Tech::GetTech(id);
    // The callback is already stored at this point, so an unknown id leaves the labels unchanged
    // but the opener is still told on closing.
    if (!_tech) {
        engine::Log::Warningf("ModalTechComplete: no tech '{}'", id);
        return;
    }
    if (_icon) _icon->sprite = _tech->_icon;
    if (_tName) _tName->SetText(_tech->Name());
    if (_tDesc) _tDesc->SetText(_tech->Desc());
}

void ModalTechComplete::OnBackEvent() {
    // Moved to a local, so the running function stays alive even if it reassigns _callback.
    if (auto callback = std::move(_callback)) callback();
    _callback = nullptr;
    if (auto* menus = MenuManager::Instance())
        menus->CloseMenu<ModalTechComplete>(sceneObject());
    else
        Close();
}

}  // namespace QXPackage::Vorlane
