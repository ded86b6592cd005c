/*
 * Shows one module row in the editor's list and handles buying it. Init binds the row and the
 * owning list, then UpdateUI fills in the common fields and, in purchase mode, the look that
 * depends on ownership. A purchase passes the ownership and price checks, then payment, and only
 * then is celebrated, logged and recorded.
 */
#include "game/screens/frontend/UIModuleModelSlot.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/CompositeFormat.h"
#include "framework/Localization.h"
#include "framework/ui/MenuManager.h"
#include "game/data/GameCoreState.h"
#include "game/data/GameState.h"
#include "game/data/ModuleModel.h"
#include "game/data/PrefGame.h"
#include "game/data/UserData.h"
#include "game/screens/frontend/DragItem.h"
#include "game/screens/frontend/GameServiceManager.h"
#include "game/screens/frontend/ModalModule.h"
#include "game/screens/frontend/ShopPurchase.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UIModuleModelSlot) {
    type.Method("OnButtonSelect", &UIModuleModelSlot::OnButtonSelect);
    type.Method("OnButtonPurchase", &UIModuleModelSlot::OnButtonPurchase);
}

// For example, 0.4 gives "0", 1.5 gives "+2" and -2.5 gives "-3".
std::string UIModuleModelSlot::PowerText(float energySupply) {
    // Whole numbers, halves away from zero; what rounds to 0 shows "0".
    double whole = std::round(std::fabs(double(energySupply)));
    if (whole == 0) return "0";
    std::string digits = std::to_string(int64_t(whole));
    return (energySupply > 0 ? "+" : "-") + digits;
}

bool UIModuleModelSlot::IsPurchasable(const Cost& cost) {
    return ShopPurchase::Sells(cost);
}

// Without user data a module counts as not owned, so the cell shows its locked look.
bool UIModuleModelSlot::Owned() const {
    auto user = UserData::Instance;
    return _model && user && user->IsPurchasedModule(_model->id);
}

void UIModuleModelSlot::Init(std::shared_ptr<ModuleModel> module, IScrollDataSource* dataSource) {
    _model = std::move(module);
    _dataSource = dataSource;
    // Hidden on every Init, so a cell bound to another module does not keep showing an earlier
    // purchase effect.
    if (_effPurchase) _effPurchase->SetActive(false);
    UpdateUI();
}

void UIModuleModelSlot::UpdateUI() {
    if (!_model) return;
    if (_icon) _icon->sprite = _model->_icon;
    if (_tName) _tName->SetText(_model->GetName());
    if (_tDesc) _tDesc->SetText(_model->GetDesc());
    if (_iArea) {
        _iArea->sprite = _model->GetAreaIcon();
        _iArea->SetNativeSize();
    }
    float supply = _model->_contents._energySupply;
    if (_tPower) {
        _tPower->SetText(PowerText(supply));
        // Zero takes the red colour too; only a positive supply is blue.
        _tPower->color = supply > 0 ? engine::Color(0.5f, 0.7f, 1, 1) : engine::Color(1, 0.1f, 0.3f, 1);
    }
    // Outside purchase mode the height, material, alpha and drag state stay as they were set up.
    if (!_usePurchaseMode) return;
    bool owned = Owned();
    if (_icon) {
        auto tuning = PrefGame::Instance();
        // A null material drops the grey one, which matters when the cell is redrawn after the
        // module becomes owned.
        _icon->material = owned || !tuning ? nullptr : tuning->_matUIGrayscale;
    }
    if (auto* rt = GetComponent<engine::RectTransform>()) {
        size_t k = owned ? 0 : 1;
        // The bounds check lets a shorter configured size list leave the height unchanged.
        if (k < _purchaseModeSize.size()) rt->sizeDelta.y = _purchaseModeSize[k];
    }
    // A price the hangar cannot take (not for sale, an ad) offers no buy button.
    if (_oPurchase) _oPurchase->SetActive(!owned && IsPurchasable(_model->_cost));
    if (!owned && _tCost) _tCost->SetText(_model->_cost.ToString(false, true));
    if (auto* drag = GetComponent<DragItem>()) drag->setEnabled(owned);
    if (_purchaseModeCanvas) _purchaseModeCanvas->alpha = owned ? 1.0f : 0.25f;
}

void UIModuleModelSlot::OnButtonSelect() {
    if (!_model) return;
    auto* menus = MenuManager::Instance();
    ModalModule* modal = menus ? menus->OpenMenu<ModalModule>("ModalModule") : nullptr;
    // No callback is passed: this is a catalogue row, not a fitted module, so there is nothing to
    // take off the design.
    if (modal) modal->Init(_model, nullptr);
}

void UIModuleModelSlot::OnButtonPurchase() {
    if (!_model) return;
    // Owned modules fit any number of times; paying again would buy nothing.
    if (Owned()) {
        engine::Log::Warning("module purchase: " + _model->id + " is owned already");
        return;
    }
    if (!IsPurchasable(_model->_cost)) {
        engine::Log::Warning("module purchase: " + _model->id + " is not for sale");
        return;
    }
    // Payment comes after every refusal and before any grant; when it fails, nothing is recorded
    // or celebrated.
    if (!ShopPurchase::Pay(_model->_cost)) return;
    engine::Log::Info("module purchase");
    PurchaseEffect();
    GameServiceManager::LogEvent("product_" + _model->id);
    // GameState records the purchase when it exists. Otherwise the id goes straight into the
    // user's list, and the event has to be raised here so that listeners still learn of it.
    if (auto state = GameState::Instance()) {
        state->PurchaseModule(_model->id);
    } else if (auto user = UserData::Instance) {
        user->_modulePurchased.push_back(_model->id);
        GameState::_OnNewModulePurchased.Raise();
    }
    // Marks the user data as changed on either path.
    if (auto core = GameCoreState::Instance()) core->_isUserDataChanged = true;
}

// Selects this cell in its list before the celebration starts; a cell without a data source skips
// that step.
void UIModuleModelSlot::PurchaseEffect() {
    if (_dataSource) _dataSource->CellSelected(this);
    ShopPurchase::Celebrate(_model->_icon,
                            CompositeFormat::Apply(Localization::Get("devModule"), {_model->GetName()}),
                            _effPurchase.get());
}

// The payload is a shared_ptr to the module row, and a receiver has to cast to that exact type; an
// unbound cell gives an empty any.
std::any UIModuleModelSlot::GetItemObject() {
    return _model ? std::any(_model) : std::any();
}

engine::ScrollRect* UIModuleModelSlot::GetScrollUI() {
    return sceneObject() ? sceneObject()->GetComponentInParent<engine::ScrollRect>() : nullptr;
}

}  // namespace QXPackage::Vorlane
