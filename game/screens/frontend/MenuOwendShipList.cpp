/*
 * Supplies the owned designs to the shared ShipDesignList: which ids to list, the type of an id
 * and the content of a cell. The data is read from UserData at the time of the call; without it
 * the list is empty and a type is unknown.
 */
#include "game/screens/frontend/MenuOwendShipList.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/data/UnitData.h"
#include "game/data/UserData.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuOwendShipList) {
    type.BaseType<Menu>();
    // OnButtonCategory is overloaded, so the cast picks one signature, int here and string below.
    // It names the base template because the methods are inherited from there.
    type.Method("OnButtonCategory", static_cast<void (ShipDesignList<MenuOwendShipList>::*)(int)>(
                                        &MenuOwendShipList::OnButtonCategory));
    type.Method("OnButtonCategory",
                static_cast<void (ShipDesignList<MenuOwendShipList>::*)(const std::string&)>(
                    &MenuOwendShipList::OnButtonCategory));
}

std::vector<std::string> MenuOwendShipList::SourceIds() {
    return UserData::Instance ? UserData::Instance->GetOwnedShipList(0) : std::vector<std::string>{};
}

std::optional<ShipType> MenuOwendShipList::TypeOf(const std::string& id) {
    std::shared_ptr<UnitData> design;
    if (!UserData::Instance || !UserData::Instance->CheckUnitData(id, design) || !design) return std::nullopt;
    return design->_type;
}

void MenuOwendShipList::FillCell(UIShipSlot& cell, const std::string& id, int index) {
    cell.Init(UserData::Instance ? UserData::Instance->GetSpaceship(id) : nullptr, index, this);
}

}  // namespace QXPackage::Vorlane
