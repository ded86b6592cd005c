/*
 * Fills the module details and funnels both ways of leaving into Finish, which reports a result
 * and then closes the menu. Init must supply the module first, since UpdateUI draws nothing
 * without one. DrawCosts is static and takes its targets as arguments, so another menu can draw
 * the same lines into its own slots.
 */
#include "game/screens/frontend/ModalModule.h"

#include <cmath>

#include "engine/reflect/TypeRegistry.h"
#include "framework/NumberFormat.h"
#include "framework/ui/MenuManager.h"
#include "game/data/ModuleModel.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(ModalModule) {
    type.BaseType<Menu>();
    type.Method("OnBackEvent", &ModalModule::OnBackEvent);
    type.Method("OnButtonRemove", &ModalModule::OnButtonRemove);
}

void ModalModule::DrawCosts(const ModuleModel& module, engine::SceneObject* energyUse,
                            RichTextSlot& energyText, engine::SceneObject* addedCost, RichTextSlot& starText,
                            RichTextSlot& gasText) {
    const ModuleContents& c = module._contents;
    // A negative supply means the module draws energy. A supply of -30 is negated to 30 for
    // formatting, and the minus sign goes in front of the icon. Zero or positive supply hides the
    // object and leaves its text untouched.
    if (c._energySupply < 0) {
        if (energyUse) energyUse->SetActive(true);
        std::string use;
        NumberFormat::AppendWhole(use, -double(c._energySupply));
        energyText.Text("-<sprite name=power>" + use);
    } else if (energyUse) {
        energyUse->SetActive(false);
    }
    // The sum decides whether the object shows, then each line decides for itself: a production
    // cost of 20 with a gas cost of 0 gives a star line and an empty gas line. Writing the empty
    // string matters because the slots may still hold the previous module's text.
    if (c._addedProdCost + c._addedGasCost > 0) {
        if (addedCost) addedCost->SetActive(true);
        starText.Text(c._addedProdCost != 0 ? "+<sprite name=star>" + NumberFormat::Default(c._addedProdCost)
                                            : "");
        gasText.Text(c._addedGasCost != 0 ? "+<sprite name=gas>" + NumberFormat::Default(c._addedGasCost)
                                          : "");
    } else if (addedCost) {
        addedCost->SetActive(false);
    }
}

void ModalModule::Init(std::shared_ptr<ModuleModel> module, std::function<void(int)> callback) {
    _module = std::move(module);
    _callback = std::move(callback);
    // The test reads the member, because the parameter has just been moved from. Without a
    // callback nobody could act on a removal, so the button is hidden.
    if (_oRemove) _oRemove->SetActive(bool(_callback));
    UpdateUI();
}

void ModalModule::UpdateUI() {
    if (!_module) return;
    if (_icon) _icon->sprite = _module->_icon;
    if (_tName) _tName->SetText(_module->GetName());
    if (_tDesc) _tDesc->SetText(_module->GetDescFull());
    DrawCosts(*_module, _oEnergyUse.get(), _tEnergyUse, _oAddesCost.get(), _tAddedProdPoints, _tAddedGas);
}

void ModalModule::Finish(int result) {
    // The callback may open or close other menus; it is taken first so that it runs once.
    auto callback = std::move(_callback);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly; a
    // second Finish then finds nothing to call.
    _callback = nullptr;
    if (callback) callback(result);
    if (auto* menus = MenuManager::Instance()) menus->CloseMenu<ModalModule>(sceneObject());
}

void ModalModule::OnBackEvent() {
    Finish(0);
}

void ModalModule::OnButtonRemove() {
    Finish(-1);
}

}  // namespace QXPackage::Vorlane
