// The map marker of a unit: its hit points after the ship-type sprite, its
// promotion icon, a mark while it can still act this turn, a selection frame
// and the button that occupies the planet it stands on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/screens/common/RichTextSlot.h"

namespace QXPackage::Vorlane {

class GridMover;

class UIShipInfo : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIShipInfo";

    // Hit-point colours of the player's units and of everyone else's.
    static engine::Color TeamHpColor(int32_t teamID);

    engine::Ref<engine::Image> _iSelect;
    RichTextSlot _tHP;
    engine::Ref<engine::SceneObject> _oOccupyBtn;
    engine::Ref<engine::SceneObject> _oActive;
    engine::Ref<GridMover> _targetMover;
    engine::Ref<engine::Image> _iPromotionLv;

    void OnEnable() override;
    void OnDisable() override;

    // Binds the marker to its unit (none leaves it unbound).
    void Init(GridMover* ship);
    void UpdatePromotionLevelup();
    void OnShipPromotionLevelUp(GridMover* mover);
    void UpdateHp(GridMover* mover);
    void UpdateHP(int32_t hp);
    void UpdateActive(bool b);
    void ShowSelect(bool b);
    void ButtonAct__Occupy();

    template <class V>
    void Fields(V& v) {
        v("_iSelect", _iSelect);
        v("_tHP", _tHP);
        v("_oOccupyBtn", _oOccupyBtn);
        v("_oActive", _oActive);
        v("_iPromotionLv", _iPromotionLv);
    }
};

}  // namespace QXPackage::Vorlane
