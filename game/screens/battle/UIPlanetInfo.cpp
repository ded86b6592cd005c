/*
 * Draws a planet's marker from its data and keeps the flagship part current through events.
 * UpdateUI sets the texts and bar widths, picks the level-up or gain effect, and chooses the
 * flagship to track in _targetMover. The promotion and hit point handlers then react to that
 * flagship alone.
 */
#include "game/screens/battle/UIPlanetInfo.h"

#include <fmt/format.h>

#include "engine/reflect/TypeRegistry.h"
#include "framework/QXAction.h"
#include "game/data/GameState.h"
#include "game/data/PlanetData.h"
#include "game/data/SpaceUnitData.h"
#include "game/screens/battle/MarkerContent.h"
#include "game/screens/battle/UIShipInfo.h"
#include "game/units/GridMover.h"
#include "game/world/GameController.h"

namespace QXPackage::Vorlane {

void UIPlanetInfo::OnEnable() {
    GameState::_OnShipPromotionLevelUp += QXListener<GridMover*>(this, &UIPlanetInfo::OnShipPromotionLevelUp);
    GameState::_OnShipHpChange += QXListener<GridMover*>(this, &UIPlanetInfo::UpdateHp);
    _tHP.Update();
}

void UIPlanetInfo::OnDisable() {
    // Removal has to name the same object and methods as OnEnable, or a disabled marker would go
    // on receiving events.
    GameState::_OnShipPromotionLevelUp -= QXListener<GridMover*>(this, &UIPlanetInfo::OnShipPromotionLevelUp);
    GameState::_OnShipHpChange -= QXListener<GridMover*>(this, &UIPlanetInfo::UpdateHp);
}

void UIPlanetInfo::UpdateUI(const PlanetData& data) {
    if (data._type == GridType::PlanetWarden) {
        auto* controller = GameController::Instance();
        // May be null when there is no controller or no mover is found; the users of _targetMover
        // test for that. The hit point text is written by UpdateHP, not here.
        _targetMover = controller ? controller->FindWardenMover(data._teamID) : nullptr;
        if (_tName) _tName->SetText("<sprite name=warden>" + data.Name());
        if (_oHP) _oHP->SetActive(true);
        if (_tHP._text) _tHP._text->color = UIShipInfo::TeamHpColor(data._teamID);
    } else {
        _targetMover = nullptr;
        if (_tName) _tName->SetText(data.Name());
        if (_oHP) _oHP->SetActive(false);
    }

    std::string supply = fmt::format("<sprite name=star>+{}", data._resourcePerTurn);
    // Gas is shown only when there is some: 3 stars and 0 gas give "<sprite name=star>+3", and 2
    // gas append " <sprite name=gas>+2".
    if (data._advResourcePerTurn > 0)
        supply += fmt::format(" <sprite name=gas>+{}", data._advResourcePerTurn);
    _tSupply.Text(supply);

    // Both bars use the same scale, so they line up: with _startPos 20 and _addPos 15, a maximum
    // of 4 is 80 wide and a current value of 2 is 50 wide.
    if (_iFullExp) _iFullExp->SetSizeWithCurrentAnchors(0, _startPos + _addPos * float(data._maxExp));
    if (_iExp) _iExp->SetSizeWithCurrentAnchors(0, _startPos + _addPos * float(data._currentExp));

    if (data._currentExp <= 0) {
        // Restarted, so that a second level-up plays the effect again; the glow goes out by itself.
        if (_levelUpEff) {
            _levelUpEff->SetActive(false);
            _levelUpEff->SetActive(true);
            // The callback holds its own reference instead of this, and tests it because the
            // effect may be gone when the time is up.
            engine::Ref<engine::SceneObject> effect = _levelUpEff;
            CallLater(kLevelUpEffectTime, [effect] {
                if (effect) effect->SetActive(false);
            });
        }
    } else {
        EarnPoint();
    }
    UpdatePromotionLevelup();
}

void UIPlanetInfo::EarnPoint() {
    const int32_t count = int32_t(_pointEarnPtc.size());
    if (count == 0) return;
    if (_index < 0 || _index >= count) _index = 0;
    for (int32_t passed = 0; passed < count; ++passed) {
        engine::ParticleSystem* ptc = _pointEarnPtc[size_t((_index + passed) % count)].get();
        // A system with live particles is passed over, so a burst in flight is not moved; if all
        // are busy, nothing is emitted.
        if (!ptc || ptc->particleCount() > 0) continue;
        // Places the burst 25 units inside the right end of the bar: x 10 and width 50 give 35.
        // UpdateUI must therefore resize _iExp before calling this.
        if (auto* rect = ptc->sceneObject()->GetComponent<engine::RectTransform>(); rect && _iExp)
            rect->anchoredPosition = {_iExp->anchoredPosition.x + _iExp->size().x - 25,
                                      _iExp->anchoredPosition.y};
        ptc->sceneObject()->SetActive(true);
        ptc->Emit(1);
        _index = passed;
        return;
    }
}

void UIPlanetInfo::UpdatePromotionLevelup() {
    auto data = _targetMover ? _targetMover->GetShipInfo() : nullptr;
    // Also called for planets without a flagship, with null data.
    ShowPromotionIcon(_iPromotionLv.get(), data.get());
}

void UIPlanetInfo::OnShipPromotionLevelUp(GridMover* mover) {
    if (mover && mover == _targetMover.get()) UpdatePromotionLevelup();
}

void UIPlanetInfo::UpdateHp(GridMover* mover) {
    // The event is raised for ships in general, so other ships are filtered out here.
    if (!mover || mover != _targetMover.get()) return;
    if (auto data = mover->GetShipInfo()) UpdateHP(*data);
}

void UIPlanetInfo::UpdateHP(const SpaceUnitData& unitData) {
    _tHP.Text(ShipHpText(unitData._type, unitData._hp));
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::UIPlanetInfo) {}
