// The design choice of one ship type: every design of the type in a list, the
// chosen one on a spinning showcase with its stats, and one action: assign it
// (owned), a mark (already assigned), or buy it (not owned). Designs are sold
// for coins, gems, mileage or free; any other price shows no buy button.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Cost.h"
#include "framework/Range.h"
#include "framework/ui/IMenuManagerEventHandler.h"
#include "framework/ui/MenuImmediatly.h"
#include "framework/ui/TabSelectValue.h"
#include "game/data/GameEnums.h"
#include "game/units/DragSpinReciever.h"

namespace QXPackage::Vorlane {

class UIShipDetailInfo;
class UIShipTypeAssignableList;

class MenuShipTypeAssign : public MenuImmediatly<MenuShipTypeAssign>,
                           public IMenuManagerEventHandler,
                           public DragSpinReciever {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuShipTypeAssign";

    // The action area's states.
    static constexpr int kAssign = 0, kAssigned = 1, kBuy = 2, kNotForSale = 3;

    static inline ShipType _AssignShipType = ShipType::None;

    engine::Ref<UIShipDetailInfo> _uiInfo;
    engine::Ref<engine::Text> _tName;
    engine::Ref<engine::Text> _tStat;
    engine::Ref<engine::Text> _tCost;
    engine::Ref<UIShipTypeAssignableList> _list;
    engine::Ref<engine::RectTransform> _aShowcase;
    engine::Ref<DragSpin> _spin;
    engine::Ref<engine::Transform> _aCamDist;
    Range _camDistAnim{-1, 0};
    engine::Ease _camDistAnimEase = engine::Ease::OutQuad;
    float _camDistAnimDur = 0.4f;
    TabSelectValue _btnState;
    engine::Ref<engine::SceneObject> _effPurchase;
    bool _isInited = false;

    // Whether a design may be bought at that price: coins, gems, mileage or free.
    static bool IsSellable(const Cost& cost);

    void OnEnable() override;
    void UpdateUI();
    void CallbackShipSelected(const std::string& shipId);
    void OnButtonSelect();
    void OnButtonPurchaseShip();
    void PurchaseEffect();
    void OnBackEvent() override;

    template <class V>
    void Fields(V& v) {
        MenuImmediatly<MenuShipTypeAssign>::Fields(v);
        v("_uiInfo", _uiInfo);
        v("_tName", _tName);
        v("_tStat", _tStat);
        v("_tCost", _tCost);
        v("_list", _list);
        v("_aShowcase", _aShowcase);
        v("_spin", _spin);
        v("_aCamDist", _aCamDist);
        v("_camDistAnim", _camDistAnim);
        v("_camDistAnimEase", _camDistAnimEase);
        v("_camDistAnimDur", _camDistAnimDur);
        v("_btnState", _btnState);
        v("_effPurchase", _effPurchase);
    }

protected:
    DragSpin* DraggedSpin() override { return _spin.get(); }

private:
    engine::TweenPtr _tween;
};

}  // namespace QXPackage::Vorlane
