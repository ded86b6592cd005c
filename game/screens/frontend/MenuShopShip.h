// The shop's ship page: the selected design of the shop's ship list (opened
// beside it) with its spinning showcase model and details, its price and the
// purchase. Designs sell for coins, gems, mileage or free; a design priced
// otherwise (not available, an ad) is listed nowhere and never bought.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/Cost.h"
#include "framework/Range.h"
#include "framework/ui/MenuImmediatly.h"
#include "game/screens/frontend/UIShipDetailInfo.h"
#include "game/units/DragSpin.h"
#include "game/units/DragSpinReciever.h"

namespace QXPackage::Vorlane {

class ShipModel;

class MenuShopShip : public MenuImmediatly<MenuShopShip>, public DragSpinReciever {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuShopShip";

    engine::Ref<UIShipDetailInfo> _uiInfo;
    engine::Ref<engine::Text> _tDesc;
    engine::Ref<DragSpin> _spin;
    engine::Ref<engine::Transform> _aCamDist;
    Range _camDistAnim;
    engine::Ease _camDistAnimEase = engine::Ease::OutSine;
    float _camDistAnimDur = 0.5f;
    engine::Ref<engine::SceneObject> _oPurchase;
    engine::Ref<engine::SceneObject> _oOwned;
    engine::Ref<engine::Text> _tCost;
    engine::Ref<engine::SceneObject> _effPurchase;

    engine::TweenPtr _tween;
    std::shared_ptr<ShipModel> _selectedShip;

    // The kinds a design sells for: coins, gems, mileage or free.
    static bool Sells(const Cost& price);

    void OnEnable() override;
    void OnDisable() override;
    void OnPurchaseShipSelectChange(const std::string& shipId);
    void UpdateUI();
    void OnButtonShipPurchased();
    void PurchaseEffect();

    template <class V>
    void Fields(V& v) {
        MenuImmediatly<MenuShopShip>::Fields(v);
        v("_uiInfo", _uiInfo);
        v("_tDesc", _tDesc);
        v("_spin", _spin);
        v("_aCamDist", _aCamDist);
        v("_camDistAnim", _camDistAnim);
        v("_camDistAnimEase", _camDistAnimEase);
        v("_camDistAnimDur", _camDistAnimDur);
        v("_oPurchase", _oPurchase);
        v("_oOwned", _oOwned);
        v("_tCost", _tCost);
        v("_effPurchase", _effPurchase);
    }

protected:
    DragSpin* DraggedSpin() override { return _spin.get(); }
};

}  // namespace QXPackage::Vorlane
