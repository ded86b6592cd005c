/*
 * Fills the modal from one unit's data record. Init stores the unit and its record, then runs
 * UpdateUI for the stats, promotion and kills and UpdateHp for the bar; either can run again later
 * as a refresh. Both return at once without a record, and widgets are checked before use, so a
 * layout may leave some out. The static helpers work from their arguments alone and do not touch
 * the modal.
 */
#include "game/screens/battle/ModalUnitInfo.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Localization.h"
#include "framework/ui/MenuManager.h"
#include "game/data/PrefGame.h"
#include "game/data/SpaceUnitData.h"
#include "game/screens/frontend/UIShipDetailInfo.h"
#include "game/units/DragSpin.h"
#include "game/units/GridMover.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(ModalUnitInfo) {
    type.BaseType<Menu>();
    type.Method("OnBackEvent", &ModalUnitInfo::OnBackEvent);
}

float ModalUnitInfo::HpFill(int32_t hp, int32_t maximum) {
    // The divisor is raised to at least 1, so a zero maximum cannot divide by zero. 30 of 120
    // gives 0.25, and 150 of 120 is cut to 1.
    return std::clamp(float(std::max(0, hp)) / float(std::max(1, maximum)), 0.0f, 1.0f);
}

std::string ModalUnitInfo::UpgradeText(int32_t promotion, int32_t maxPromotion) {
    if (promotion <= 0) return "";
    // With a maximum of 4, promotion 3 shows its number alone, while 4 or more also gets the small
    // "max" suffix.
    if (promotion < maxPromotion) return fmt::format("{} {}", Localization::Get("upg"), promotion);
    return fmt::format("{} {} <size=80%>({})</size>", Localization::Get("upg"), promotion,
                       Localization::Get("max"));
}

std::string ModalUnitInfo::KillCountText(const SpaceUnitData& data, int32_t maxPromotion) {
    if (data._upgrade >= maxPromotion || data._type == ShipType::Warden)
        return fmt::format("<sprite name=kill>{} {}", Localization::Get("killCount"), data._kills);
    // The second number is the kill target for the current promotion: 5 at promotion 0, 15 at
    // promotion 2. A Warden or a fully promoted unit takes the branch above and shows no target.
    return fmt::format("<sprite name=kill>{} {}/<size=80%>{}</size>", Localization::Get("killCount"),
                       data._kills, data._upgrade * 5 + 5);
}

void ModalUnitInfo::Init(GridMover* unit) {
    _unit = unit;
    // A null unit leaves _data null, which turns both updates below into no-ops.
    _data = unit ? unit->GetShipInfo() : nullptr;
    UpdateUI();
    UpdateHp();
}

void ModalUnitInfo::UpdateUI() {
    if (!_data) return;
    // The unit's own team wins; the record's team is used only when there is no unit.
    if (_uiInfo) _uiInfo->Init(_data, _unit ? _unit->_teamID : _data->_teamID);
    if (!_useKillCount) return;
    auto tuning = PrefGame::Instance();
    int32_t maxPromotion = tuning ? tuning->_shipMaxPromotionLevel : 4;
    if (!_tUpgrade.IsNull()) _tUpgrade.Text(UpgradeText(_data->_upgrade, maxPromotion));
    if (_iUpgrade) {
        // The promotion indexes the icon list directly, so entry 0 is never shown, and a level
        // past the end hides the icon instead of reading out of range.
        bool has = _data->_upgrade > 0 && tuning && size_t(_data->_upgrade) < tuning->_shipLvIcon.size();
        _iUpgrade->sprite = has ? tuning->_shipLvIcon[size_t(_data->_upgrade)] : nullptr;
        _iUpgrade->sceneObject()->SetActive(bool(_iUpgrade->sprite));
    }
    if (_tKillCount) _tKillCount->SetText(KillCountText(*_data, maxPromotion));
}

void ModalUnitInfo::UpdateHp() {
    if (!_data) return;
    // _tempHP serves as the maximum here, for the text and the bar alike.
    if (_tHp) _tHp->SetText(fmt::format("{}/{}", _data->_hp, _data->_tempHP));
    if (_aHp) _aHp->setLocalScale({HpFill(_data->_hp, _data->_tempHP), 1, 1});
}

void ModalUnitInfo::OnBackEvent() {
    if (auto* menus = MenuManager::Instance()) menus->CloseMenu<ModalUnitInfo>(sceneObject());
}

void ModalUnitInfo::BeginDragEvent(int id, const engine::PointerEventData& data) {
    (void)id;
    (void)data;
}

void ModalUnitInfo::DragEvent(int id, const engine::PointerEventData& data) {
    (void)id;
    // The axes are swapped on purpose of the spin: vertical movement drives the first component,
    // horizontal movement the second.
    if (_spin) _spin->_spinVelocity = {data.delta.y, data.delta.x};
}

void ModalUnitInfo::EndDragEvent(int id, const engine::PointerEventData& data) {
    (void)id;
    (void)data;
}

}  // namespace QXPackage::Vorlane
