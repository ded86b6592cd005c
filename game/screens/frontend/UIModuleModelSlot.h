// One cell of the module editor's module list: the module's icon, name, stats,
// footprint and energy. In purchase mode a module the player does not own yet
// is greyed, taller, shows its price and a buy button, and cannot be dragged;
// an owned one can be dragged onto the grid (its payload is the module row).
#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Cost.h"
#include "framework/ui/IScrollCell.h"
#include "framework/ui/IScrollDataSource.h"
#include "game/screens/frontend/IDragableItem.h"

namespace QXPackage::Vorlane {

class ModuleModel;

class UIModuleModelSlot : public engine::Behaviour, public IScrollCell, public IDragableItem {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIModuleModelSlot";

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _tName;
    engine::Ref<engine::Text> _tDesc;
    engine::Ref<engine::Image> _iArea;
    engine::Ref<engine::Text> _tPower;
    int _slotType = 0;
    bool _usePurchaseMode = true;
    engine::Ref<engine::SceneObject> _oPurchase;
    // Cell height when owned, when not owned.
    std::vector<float> _purchaseModeSize{200, 350};
    engine::Ref<engine::CanvasGroup> _purchaseModeCanvas;
    engine::Ref<engine::Text> _tCost;
    std::shared_ptr<ModuleModel> _model;
    engine::Ref<engine::SceneObject> _effPurchase;
    IScrollDataSource* _dataSource = nullptr;

    // Energy supply as the cell shows it: "+2", "-3", "0" (whole numbers).
    static std::string PowerText(float energySupply);
    // Whether a price of this kind can be paid in the hangar (coins, gems,
    // mileage or free); other kinds show no buy button and buy nothing.
    static bool IsPurchasable(const Cost& cost);

    void Init(std::shared_ptr<ModuleModel> module, IScrollDataSource* dataSource);
    void UpdateUI();
    void OnButtonSelect();
    void OnButtonPurchase();
    void PurchaseEffect();

    std::any GetItemObject() override;
    int GetSlotType() override { return _slotType; }
    engine::ScrollRect* GetScrollUI() override;

    template <class V>
    void Fields(V& v) {
        v("_icon", _icon);
        v("_tName", _tName);
        v("_tDesc", _tDesc);
        v("_iArea", _iArea);
        v("_tPower", _tPower);
        v("_slotType", _slotType);
        v("_usePurchaseMode", _usePurchaseMode);
        v("_oPurchase", _oPurchase);
        v("_purchaseModeSize", _purchaseModeSize);
        v("_purchaseModeCanvas", _purchaseModeCanvas);
        v("_tCost", _tCost);
        v("_effPurchase", _effPurchase);
    }

private:
    bool Owned() const;
};

}  // namespace QXPackage::Vorlane
