// The hangar operations of the saved progress: owned designs, their assignment
// to ship types, the lists of owned and offered classes and owned modules.
#include <algorithm>

#include "engine/core/Log.h"
#include "framework/ModelList.h"
#include "game/data/EnumText.h"
#include "game/data/GameState.h"
#include "game/data/ShipModel.h"
#include "game/data/UserData.h"

namespace QXPackage::Vorlane {
namespace {

// Stable by the numeric value of the ship type.
template <class T, class TypeOf>
void SortByType(std::vector<T>& items, TypeOf typeOf) {
    // Items of equal type keep their incoming order: types 2, 1, 2 come out as 1, then the two 2s
    // as they stood. The lists built here rely on that for a steady order within a type.
    std::stable_sort(items.begin(), items.end(),
                     [&](const T& a, const T& b) { return int32_t(typeOf(a)) < int32_t(typeOf(b)); });
}

// The filter is a plain function pointer, so the lambdas passed in cannot capture anything. The
// result is empty while the class list is not loaded.
std::vector<std::string> ClassIds(bool (*keep)(CostType)) {
    std::vector<std::shared_ptr<ShipModel>> rows;
    if (auto& list = ModelList<ShipModel>::list)
        for (const auto& row : *list)
            if (keep(row->_purchaseCost._type)) rows.push_back(row);
    SortByType(rows, [](const std::shared_ptr<ShipModel>& r) { return r->_type; });
    std::vector<std::string> ids;
    for (const auto& row : rows) ids.push_back(row->id);
    return ids;
}

}  // namespace

void UserData::AddSpaceUnitData(ShipType type, int32_t no) {
    // The key is taken from the finished design, so key and _shipID agree. An entry already under
    // that id is replaced by a fresh design.
    auto design = std::make_shared<UnitData>(type, no, 0);
    _spaceUnitAll[design->_shipID] = design;
}

bool UserData::BuyShip(const std::string& id) {
    // Refusing an owned ship protects it: AddSpaceUnitData would otherwise put a new design in
    // place of the one the player has. No price is checked or taken here.
    if (IsPurchasedShip(id)) return false;
    auto row = ShipModel::GetShip(id);
    if (!row) {
        engine::Log::Error("BuyShip: no ship class " + id);
        return false;
    }
    // Stored before the event is raised, so listeners that read the hangar already find the new
    // ship.
    AddSpaceUnitData(row->_type, row->_no);
    GameState::_OnPurchaseShipListChange.Raise();
    return true;
}

bool UserData::BuyShip(ShipType type, int32_t no) {
    return BuyShip(UnitData::GetShipId(type, no));
}

bool UserData::IsPurchasedShip(const std::string& shipId) const {
    // Tests the key alone. An entry holding null counts as purchased here, while CheckUnitData
    // returns false for it.
    return _spaceUnitAll.contains(shipId);
}

// The quiet lookup: a missing id gives null and false without a log entry, whereas GetSpaceship
// logs an error.
bool UserData::CheckUnitData(const std::string& id, std::shared_ptr<UnitData>& unitData) const {
    auto it = _spaceUnitAll.find(id);
    unitData = it == _spaceUnitAll.end() ? nullptr : it->second;
    return unitData != nullptr;
}

std::shared_ptr<UnitData> UserData::GetSpaceship(const std::string& shipID) const {
    auto it = _spaceUnitAll.find(shipID);
    if (it == _spaceUnitAll.end() || !it->second) {
        engine::Log::Error("버그!! - " + shipID);
        return nullptr;
    }
    return it->second;
}

std::shared_ptr<UnitData> UserData::GetSpaceship(ShipType type, int32_t no) const {
    return GetSpaceship(UnitData::GetShipId(type, no));
}

std::vector<std::shared_ptr<UnitData>> UserData::GetSpaceshipListByType(ShipType shipType) const {
    std::vector<std::shared_ptr<UnitData>> out;
    for (const auto& [id, design] : _spaceUnitAll) {
        if (!design) continue;
        // The type is read from the class row, so a design whose row cannot be found is left out
        // of the list.
        auto row = design->_Model();
        if (row && row->_type == shipType) out.push_back(design);
    }
    return out;
}

bool UserData::EquippedSpaceship(const std::string& shipID) {
    auto design = GetSpaceship(shipID);
    if (!design) return false;
    // One design serves each type, so this replaces the earlier choice. It is written before the
    // event, and an id that is not owned returns above with the assignment unchanged.
    _equipmentDict[design->_type] = design->_shipID;
    GameState::_OnShipAssigned.Raise(design->_type);
    return true;
}

bool UserData::EquippedSpaceship(ShipType type, int32_t no) {
    return EquippedSpaceship(UnitData::GetShipId(type, no));
}

bool UserData::EquippedSpaceship(const UnitData& unitData) {
    // Only the id is used; the design assigned is the stored one, even if the argument is a
    // separate copy.
    return EquippedSpaceship(unitData._shipID);
}

std::shared_ptr<UnitData> UserData::GetEquippedSpaceship(ShipType shipType) const {
    // An existing assignment settles the answer: if its design is not owned the result is null,
    // with no fallback. Only an unassigned type falls back to the first owned design, and that
    // choice is not stored.
    if (auto it = _equipmentDict.find(shipType); it != _equipmentDict.end()) return GetSpaceship(it->second);
    auto owned = GetSpaceshipListByType(shipType);
    if (owned.empty()) {
        engine::Log::Error("no design of " + std::string(EnumText(shipType)) + " is owned");
        return nullptr;
    }
    return owned.front();
}

bool UserData::IsEquippedShip(const std::string& shipId) const {
    // The dictionary is keyed by type, so finding an id means going through its values.
    for (const auto& [type, id] : _equipmentDict)
        if (id == shipId) return true;
    return false;
}

std::vector<std::string> UserData::GetOwnedShipList(int) const {
    std::vector<std::shared_ptr<UnitData>> designs;
    for (const auto& [id, design] : _spaceUnitAll)
        if (design) designs.push_back(design);
    SortByType(designs, [](const std::shared_ptr<UnitData>& d) { return d->_type; });
    std::vector<std::string> ids;
    for (const auto& d : designs) ids.push_back(d->_shipID);
    return ids;
}

std::vector<std::string> UserData::GetPurchasableShipList(int) const {
    // Includes the RealCash classes that GetInappShipList returns, and does not leave out classes
    // already owned.
    return ClassIds([](CostType kind) { return kind != CostType::Free; });
}

std::vector<std::string> UserData::GetInappShipList(int) const {
    return ClassIds([](CostType kind) { return kind == CostType::RealCash; });
}

// Lists the classes of the type whether owned or not; GetSpaceshipListByType gives the owned
// designs.
std::vector<std::shared_ptr<ShipModel>> UserData::GetShipModelListByType(ShipType shipType) const {
    auto it = ShipModel::_TypeList.find(shipType);
    if (it == ShipModel::_TypeList.end()) return {};
    return it->second;
}

bool UserData::IsPurchasedModule(const std::string& moduleId) const {
    return std::find(_modulePurchased.begin(), _modulePurchased.end(), moduleId) != _modulePurchased.end();
}

}  // namespace QXPackage::Vorlane
