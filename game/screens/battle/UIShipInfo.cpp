/*
 * Keeps a unit's map marker in step with game-wide events. Init binds the marker to one unit; the
 * promotion and hit-point listeners, registered from OnEnable to OnDisable, hear about every ship
 * and drop events for others. An event carries only the mover, so the values shown are read again
 * through GetShipInfo. The occupy button takes the unit's cell and then ends its action.
 */
#include "game/screens/battle/UIShipInfo.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/reflect/TypeRegistry.h"
#include "framework/Audio.h"
#include "framework/QXAction.h"
#include "game/data/GameState.h"
#include "game/data/PrefGame.h"
#include "game/data/SpaceUnitData.h"
#include "game/screens/battle/MarkerContent.h"
#include "game/units/GridMover.h"
#include "game/world/MakeWorldHexa.h"
#include "game/world/WayPoolManager.h"

namespace QXPackage::Vorlane {

engine::Color UIShipInfo::TeamHpColor(int32_t teamID) {
    return teamID == 0 ? engine::Color{0.4f, 0.7f, 1, 1} : engine::Color{1, 0.7f, 0.4f, 1};
}

void UIShipInfo::OnEnable() {
    _tHP.Update();
    GameState::_OnShipPromotionLevelUp += QXListener<GridMover*>(this, &UIShipInfo::OnShipPromotionLevelUp);
    GameState::_OnShipHpChange += QXListener<GridMover*>(this, &UIShipInfo::UpdateHp);
}

// Removes the same object and method pairs that OnEnable added; the two lists must stay matched,
// or a disabled marker would go on receiving events.
void UIShipInfo::OnDisable() {
    GameState::_OnShipPromotionLevelUp -= QXListener<GridMover*>(this, &UIShipInfo::OnShipPromotionLevelUp);
    GameState::_OnShipHpChange -= QXListener<GridMover*>(this, &UIShipInfo::UpdateHp);
}

// Resets the button and the action mark so a reused marker shows nothing of its former unit. The
// hit-point text is not written here; it waits for UpdateHp or UpdateHP.
void UIShipInfo::Init(GridMover* ship) {
    _targetMover = ship;
    if (_oOccupyBtn) _oOccupyBtn->SetActive(false);
    if (_oActive) _oActive->SetActive(false);
    // Without a ship the team counts as -1, which takes the colour of non-player units.
    if (_tHP._text) _tHP._text->color = TeamHpColor(ship ? ship->_teamID : -1);
    UpdatePromotionLevelup();
}

void UIShipInfo::UpdatePromotionLevelup() {
    auto data = _targetMover ? _targetMover->GetShipInfo() : nullptr;
    ShowPromotionIcon(_iPromotionLv.get(), data.get());
}

void UIShipInfo::OnShipPromotionLevelUp(GridMover* mover) {
    if (mover && mover == _targetMover.get()) UpdatePromotionLevelup();
}

void UIShipInfo::UpdateHp(GridMover* mover) {
    if (!mover || mover != _targetMover.get()) return;
    if (auto data = mover->GetShipInfo()) UpdateHP(data->_hp);
}

// With unit data the text depends on the ship type; without it a bare number is shown, floored at
// 0, so -3 reads 0.
void UIShipInfo::UpdateHP(int32_t hp) {
    auto data = _targetMover ? _targetMover->GetShipInfo() : nullptr;
    _tHP.Text(data ? ShipHpText(data->_type, hp) : fmt::format("{}", std::max(0, hp)));
}

void UIShipInfo::UpdateActive(bool b) {
    // Units of teams above 0 are skipped, so their mark stays hidden as Init left it.
    if (_oActive && _targetMover && _targetMover->_teamID <= 0) _oActive->SetActive(b);
}

void UIShipInfo::ShowSelect(bool b) {
    if (_iSelect) _iSelect->setEnabled(b);
}

void UIShipInfo::ButtonAct__Occupy() {
    // Hidden before the unit is tested, so the button goes away even when no unit is bound.
    if (_oOccupyBtn) _oOccupyBtn->SetActive(false);
    GridMover* unit = _targetMover.get();
    if (!unit) return;
    if (auto* way = WayPoolManager::Instance()) way->RemoveAll();
    Audio::PlayOneShot("occupy");
    if (auto* world = MakeWorldHexa::Instance()) world->OccupyTerritory(unit->CurrentGrid(), 1, 0);
    // The reference is tested again because the occupation has run in between.
    if (_targetMover) _targetMover->EndAction();
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::UIShipInfo) {
    type.Method("ButtonAct__Occupy", &QXPackage::Vorlane::UIShipInfo::ButtonAct__Occupy);
}
