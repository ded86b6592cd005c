/*
 * Fills one card from two independent sources. The type half, icon and names, is looked up in the
 * preferences by the card's ship type and redrawn on every enable; the design half, icon, name and
 * stats, comes from the UnitData passed to Init and kept until the next Init. Pressing the button
 * leaves the type in a static of MenuShipTypeAssign and then sends an event to the state machine,
 * so the two screens share the type without a direct call.
 */
#include "game/screens/frontend/UIShipTypeAssigned.h"

#include <fmt/format.h>

#include "engine/reflect/TypeRegistry.h"
#include "framework/FsmEntity.h"
#include "framework/Localization.h"
#include "game/data/PrefGame.h"
#include "game/data/ShipModel.h"
#include "game/data/UnitData.h"
#include "game/screens/frontend/MenuShipTypeAssign.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UIShipTypeAssigned) {
    type.Method("OnButtonReplace", &UIShipTypeAssigned::OnButtonReplace);
}

// The simple form shows three values, and the third depends on the type: an Observer shows its
// move, the others their defence. The middle icon is that of the design's first weapon; without
// preferences its sprite name stays empty.
std::string UIShipTypeAssigned::StatText(const UnitData& data, bool simple) {
    if (simple) {
        auto pref = PrefGame::Instance();
        auto row = data._Model();
        WeaponType first = row ? row->FirstWeapon() : WeaponType::None;
        std::string sprite = pref ? pref->GetPrefWeaponType(first)._spriteName : std::string();
        if (data._type == ShipType::Observer)
            return fmt::format("<sprite name=hp> {}   <sprite name={}> {}   <sprite name=mov> {}", data.Hp(),
                               sprite, data.Pow(), data.Move());
        return fmt::format("<sprite name=hp> {}   <sprite name={}> {}   <sprite name=def> {}", data.Hp(),
                           sprite, data.Pow(), data.Def());
    }
    return fmt::format(
        "<sprite name=atk><size=80%>{}</size> {}   <sprite name=range><size=80%>{}</size> {}\n"
        "<sprite name=hp><size=80%>{}</size> {}\n"
        "<sprite name=def><size=80%>{}</size> {}   <sprite name=mov><size=80%>{}</size> {}",
        Localization::Get("atk"), data.Pow(), Localization::Get("range"), data.Range(),
        Localization::Get("hp"), data.Hp(), Localization::Get("def"), data.Def(), Localization::Get("mov"),
        data.Move());
}

void UIShipTypeAssigned::OnEnable() {
    UpdateTypeUI();
}

void UIShipTypeAssigned::UpdateTypeUI() {
    auto pref = PrefGame::Instance();
    auto prefShip = pref ? pref->GetPrefShip(_type) : nullptr;
    std::string name = prefShip ? prefShip->_typeName() : std::string();
    if (_iType) {
        _iType->sprite = prefShip ? prefShip->_icon : nullptr;
        _iType->sceneObject()->SetActive(bool(_iType->sprite));
    }
    if (_tTypeName) _tTypeName->SetText(name);
    if (_tWeaponTypeName) _tWeaponTypeName->SetText(name);
}

void UIShipTypeAssigned::Init(std::shared_ptr<UnitData> data) {
    _data = std::move(data);
    UpdateUI();
}

void UIShipTypeAssigned::UpdateUI() {
    // Before the first Init there is no design, so the widgets keep what they had.
    if (!_data) return;
    auto row = _data->_Model();
    if (_icon) {
        _icon->sprite = row ? row->IconWide() : nullptr;
        _icon->sceneObject()->SetActive(bool(_icon->sprite));
    }
    if (_tName) _tName->SetText(_data->Name());
    if (_tStat) _tStat->SetText(StatText(*_data, _useSimpleStat));
}

void UIShipTypeAssigned::OnButtonReplace() {
    // Set before the event goes out, so its handler already finds this card's type.
    MenuShipTypeAssign::_AssignShipType = _type;
    FsmEntity::SendEvent("SELECT");
}

}  // namespace QXPackage::Vorlane
