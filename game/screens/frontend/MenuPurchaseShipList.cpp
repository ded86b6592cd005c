#include "game/screens/frontend/MenuPurchaseShipList.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/data/Rows.h"
#include "game/data/ShipModel.h"
#include "game/data/UnitData.h"
#include "game/data/UserData.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuPurchaseShipList) {
    type.BaseType<Menu>();
    type.Method("OnButtonCategory", static_cast<void (ShipDesignList<MenuPurchaseShipList>::*)(int)>(
                                        &MenuPurchaseShipList::OnButtonCategory));
    type.Method("OnButtonCategory",
                static_cast<void (ShipDesignList<MenuPurchaseShipList>::*)(const std::string&)>(
                    &MenuPurchaseShipList::OnButtonCategory));
}

std::vector<std::string> MenuPurchaseShipList::SourceIds() {
    return UserData::Instance ? UserData::Instance->GetPurchasableShipList(0) : std::vector<std::string>{};
}

std::optional<ShipType> MenuPurchaseShipList::TypeOf(const std::string& id) {
    auto row = RequireRow<ShipModel>(id);
    if (!row) return std::nullopt;
    return row->_type;
}

void MenuPurchaseShipList::FillCell(UIShipSlot& cell, const std::string& id, int index) {
    std::shared_ptr<UnitData> design;
    if (UserData::Instance && UserData::Instance->CheckUnitData(id, design) && design)
        cell.Init(design, index, this);
    else
        cell.Init(RequireRow<ShipModel>(id), index, this);
}

}  // namespace QXPackage::Vorlane
