// The shop's ship page: the designs for sale in a paged column of cells, the
// selected design's spinning showcase model and details, its price and the
// purchase. Designs sell for coins, gems, mileage or free; a design priced
// otherwise (not available, an ad) is listed nowhere and never bought.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/Cost.h"
#include "framework/QXAction.h"
#include "framework/Range.h"
#include "framework/ui/MenuImmediatly.h"
#include "game/screens/frontend/UIShipDetailInfo.h"
#include "game/screens/frontend/UIShopShipSlot.h"
#include "game/units/DragSpin.h"
#include "game/units/IDragEventReciever.h"

namespace QXPackage::Vorlane {

class ShipModel;

class MenuShopShip : public MenuImmediatly<MenuShopShip>, public IDragEventReciever {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuShopShip";

    // The selected design of the shop's list, kept for the whole run.
    static inline std::string _SelectedShipId;
    static inline QXAction<std::string> _OnSelectedShipChange;

    engine::Ref<UIShipDetailInfo> _uiInfo;
    engine::Ref<engine::Text> _tDesc;
    engine::Ref<DragSpin> _spin;
    // Where the selected design's showcase model is placed (under the spin anchors).
    engine::Ref<engine::Transform> _aShowcase;
    engine::Ref<engine::Transform> _aCamDist;
    Range _camDistAnim;
    engine::Ease _camDistAnimEase = engine::Ease::OutSine;
    float _camDistAnimDur = 0.5f;
    engine::Ref<engine::SceneObject> _oPurchase;
    engine::Ref<engine::SceneObject> _oOwned;
    engine::Ref<engine::Text> _tCost;
    engine::Ref<engine::SceneObject> _effPurchase;
    std::vector<engine::Ref<UIShopShipSlot>> _slots;
    engine::Ref<engine::Text> _tPage;
    int _page = 0;

    engine::TweenPtr _tween;
    std::shared_ptr<ShipModel> _selectedShip;

    // The kinds a design sells for: coins, gems, mileage or free.
    static bool Sells(const Cost& price);
    // The designs with a purchase price that sells, in the table's order.
    static std::vector<std::string> ShipsForSale();
    // Selects a design of the list (a cell's tap) and tells the page.
    static void SelectShip(const std::string& shipId);

    void OnEnable() override;
    void OnDisable() override;
    void OnPurchaseShipSelectChange(const std::string& shipId);
    void UpdateUI();
    void OnButtonShipPurchased();
    void PurchaseEffect();
    void OnButtonNextPage() { TurnPage(1); }
    void OnButtonPrevPage() { TurnPage(-1); }

    void BeginDragEvent(const std::string&, engine::PointerEventData&) override {}
    void DragEvent(const std::string& id, engine::PointerEventData& data) override;
    void EndDragEvent(const std::string&, engine::PointerEventData&) override {}

    template <class V>
    void Fields(V& v) {
        MenuImmediatly<MenuShopShip>::Fields(v);
        v("_uiInfo", _uiInfo);
        v("_tDesc", _tDesc);
        v("_spin", _spin);
        v("_aShowcase", _aShowcase);
        v("_aCamDist", _aCamDist);
        v("_camDistAnim", _camDistAnim);
        v("_camDistAnimEase", _camDistAnimEase);
        v("_camDistAnimDur", _camDistAnimDur);
        v("_oPurchase", _oPurchase);
        v("_oOwned", _oOwned);
        v("_tCost", _tCost);
        v("_effPurchase", _effPurchase);
        v("_slots", _slots);
        v("_tPage", _tPage);
    }

private:
    void TurnPage(int delta);
    void ShowModel(const std::string& shipId);
    void UpdateSlots();
    void OnPurchaseListChange();
};

}  // namespace QXPackage::Vorlane
