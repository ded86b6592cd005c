/*
 * Implements a ship design: its stats, its production cost, the modules fitted to it and
 * comparisons between designs. Stats are read from the class row at each call, while the two costs
 * are stored and recomputed by UpdateCost. Fitting and removing a module both change _moduleList,
 * refresh the costs and then raise the module list event. The overlap queries work on cells, using
 * each module's origin and the footprint from its row.
 */
#include "game/data/UnitData.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "framework/Localization.h"
#include "game/data/EnumText.h"
#include "game/data/GameState.h"
#include "game/data/ModuleModel.h"
#include "game/data/Rows.h"
#include "game/data/ShipModel.h"

namespace QXPackage::Vorlane {

UnitData::UnitData(ShipType type, int32_t no, int32_t level)
    : _type(type),
      _no(no),
      _shipID(GetShipId(type, no)),
      _level(level),
      _partList(std::make_shared<ShipCustomInfo>()) {
    // Without a class row the costs stay 0. No modules are fitted yet, so the class cost is the
    // whole cost.
    if (auto row = ShipModel::GetShip(type, no)) {
        _starCost = row->_starCost;
        _gasCost = row->_gasCost;
    }
}

std::string UnitData::GetShipId(ShipType type, int32_t num) {
    return ShipModel::MakeId(type, num);
}

std::shared_ptr<ShipModel> UnitData::_Model() const {
    return RequireRow<ShipModel>(_shipID);
}

int32_t UnitData::Hp() const {
    auto row = ShipModel::GetShip(_type, _no);
    // The level scales only Hp, Pow and Def; Move, Range and Fov come from the row unchanged.
    return row ? row->GetHP(_level) : 0;
}

int32_t UnitData::Pow() const {
    auto row = ShipModel::GetShip(_type, _no);
    return row ? row->GetPow(_level) : 0;
}

int32_t UnitData::Def() const {
    auto row = ShipModel::GetShip(_type, _no);
    return row ? row->GetDef(_level) : 0;
}

int32_t UnitData::Move() const {
    auto row = ShipModel::GetShip(_type, _no);
    return row ? row->_move : 0;
}

int32_t UnitData::Range() const {
    auto row = ShipModel::GetShip(_type, _no);
    return row ? row->_range : 0;
}

int32_t UnitData::Fov() const {
    auto row = ShipModel::GetShip(_type, _no);
    return row ? row->_fov : 0;
}

TechType UnitData::GetTechType() const {
    auto row = ShipModel::GetShip(_type, _no);
    return row ? row->_techType : TechType::None;
}

std::shared_ptr<engine::Sprite> UnitData::Icon() const {
    auto row = ShipModel::GetShip(_type, _no);
    return row ? row->_icon : nullptr;
}

std::string UnitData::Template() const {
    auto row = ShipModel::GetShip(_type, _no);
    return row ? row->_template : "";
}

std::string UnitData::Name() const {
    auto row = ShipModel::GetShip(_type, _no);
    return row ? row->GetName() : "";
}

std::string UnitData::Desc() const {
    auto row = ShipModel::GetShip(_type, _no);
    return row ? row->GetDesc() : "";
}

std::string UnitData::CategoryName() const {
    return Localization::Get(EnumText(_type));
}

void UnitData::EquipmentModule(const std::shared_ptr<ModuleData>& module) {
    // A null module leaves the list and costs alone and raises no event.
    if (!module) return;
    auto row = _Model();
    // The module records which class it is fitted to, and falls back to the stored id when the row
    // is missing. IsMatch compares this value.
    module->_unitID = row ? row->id : _shipID;
    _moduleList.push_back(module);
    UpdateCost();
    // Raised after UpdateCost, so listeners that read the costs see the new ones.
    GameState::_OnShipModuleListChange.Raise(this);
}

void UnitData::EquipmentModule(const ModuleModel& model, int32_t x, int32_t y) {
    EquipmentModule(model.MakeData(x, y));
}

void UnitData::DeequipmentModule(const std::shared_ptr<ModuleData>& module) {
    if (module) module->_unitID.clear();
    // The search compares pointers, not contents, so an equal copy of a fitted module is not
    // removed. Costs are refreshed and the event is raised even when nothing was found.
    auto it = std::find(_moduleList.begin(), _moduleList.end(), module);
    if (it != _moduleList.end()) _moduleList.erase(it);
    UpdateCost();
    GameState::_OnShipModuleListChange.Raise(this);
}

// Recomputes both costs from the class row and the whole list instead of adjusting the old values,
// so repeated calls do not drift. Code that edits _moduleList directly has to call this
// afterwards.
void UnitData::UpdateCost() {
    float star = 0;
    float gas = 0;
    for (const auto& module : _moduleList) {
        if (!module) continue;
        auto row = module->_Model();
        if (!row) continue;
        // Negative additions are ignored: a base of 100 with modules adding 20 and -5 costs 120.
        if (row->_contents._addedProdCost > 0) star += row->_contents._addedProdCost;
        if (row->_contents._addedGasCost > 0) gas += row->_contents._addedGasCost;
    }
    auto ship = ShipModel::GetShip(_type, _no);
    int32_t baseStar = ship ? ship->_starCost : 0;
    int32_t baseGas = ship ? ship->_gasCost : 0;
    // The sum is rounded once at the end, so fractions from several modules can add up before they
    // are lost.
    _starCost = int32_t(std::nearbyint(star + float(baseStar)));
    _gasCost = int32_t(std::nearbyint(gas + float(baseGas)));
}

Point UnitData::Footprint(const ModuleData& module) {
    auto row = module._Model();
    return row ? row->_size : Point::zero;
}

std::shared_ptr<ModuleData> UnitData::GetModuleOverlapAt(int32_t x, int32_t y) const {
    for (const auto& module : _moduleList) {
        if (!module) continue;
        Point origin = module->_coordinates;
        Point size = Footprint(*module);
        // The far edges are exclusive: origin (2, 1) with size (2, 3) covers x 2 to 3 and y 1 to
        // 3. A module without a row has size (0, 0) and covers no cell.
        if (x >= origin.x && x < origin.x + size.x && y >= origin.y && y < origin.y + size.y) return module;
    }
    return nullptr;
}

std::shared_ptr<ModuleData> UnitData::GetModuleAt(int32_t x, int32_t y) const {
    for (const auto& module : _moduleList)
        if (module && module->_coordinates == Point(x, y)) return module;
    return nullptr;
}

std::shared_ptr<ModuleData> UnitData::GetOverlapModule(
    int32_t posX, int32_t posY, const std::shared_ptr<ModuleData>& exceptModule) const {
    auto module = GetModuleOverlapAt(posX, posY);
    // Passing the module being moved as exceptModule keeps its own cells from counting as an
    // overlap.
    return module == exceptModule ? nullptr : module;
}

std::vector<std::shared_ptr<ModuleData>> UnitData::GetOverlapModuleList(
    int32_t posX, int32_t posY, int32_t sizeX, int32_t sizeY, const std::shared_ptr<ModuleData>& exceptModule,
    std::vector<std::shared_ptr<ModuleData>>& intersectModule) const {
    std::vector<std::shared_ptr<ModuleData>> result;
    // Counts, per module, how many cells of the rectangle it covers; the count drives both the
    // duplicate check and the partial cover test.
    std::map<const ModuleData*, int32_t> covered;
    for (int32_t i = 0; i < sizeX; ++i) {
        for (int32_t j = 0; j < sizeY; ++j) {
            auto module = GetModuleOverlapAt(posX + i, posY + j);
            if (!module || module == exceptModule) continue;
            // A new map entry starts at 0, so the module is added at its first cell and only
            // counted at later ones.
            if (covered[module.get()]++ == 0) result.push_back(module);
        }
    }
    // The output list is emptied first, so whatever the caller had in it is lost.
    intersectModule.clear();
    for (const auto& module : result)
        if (covered[module.get()] < Footprint(*module).GetArea()) intersectModule.push_back(module);
    return result;
}

bool UnitData::IsInArea(int32_t posX, int32_t posY, int32_t sizeX, int32_t sizeY) const {
    auto row = ShipModel::GetShip(_type, _no);
    if (!row) return false;
    // The end may equal the grid size: width 2 at x 3 fits 5 columns, since 3 + 2 = 5. Overlaps
    // with fitted modules are not looked at.
    return posX >= 0 && posY >= 0 && posX + sizeX <= row->_size.x && posY + sizeY <= row->_size.y;
}

bool UnitData::IsMatch(const std::vector<std::shared_ptr<ModuleData>>* source,
                       const std::vector<std::shared_ptr<ModuleData>>* target) {
    // An absent list matches nothing, not even another absent list, unlike the overload for
    // ShipCustomInfo.
    if (!source || !target) return false;
    if (source->size() != target->size()) return false;
    // Entries are compared index by index, so the same modules fitted in a different order do not
    // match.
    for (size_t i = 0; i < source->size(); ++i) {
        const auto& a = (*source)[i];
        const auto& b = (*target)[i];
        if (!a && !b) continue;
        if (!a || !b) return false;
        if (a->_unitID != b->_unitID || a->_moduleID != b->_moduleID || a->_coordinates != b->_coordinates)
            return false;
    }
    return true;
}

bool UnitData::IsMatch(const ShipCustomInfo* source, const ShipCustomInfo* target) {
    // An absent record matches one without parts.
    if (!source || !target) {
        // When both records are absent, other is null too and they match.
        const ShipCustomInfo* other = source ? source : target;
        return !other || other->_parts.empty();
    }
    const auto& a = source->_parts;
    const auto& b = target->_parts;
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!a[i] && !b[i]) continue;
        if (!a[i] || !b[i]) return false;
        // The mirror switch is not compared.
        if (a[i]->_partsId != b[i]->_partsId || a[i]->_uId != b[i]->_uId || a[i]->_pos != b[i]->_pos ||
            a[i]->_rot != b[i]->_rot || a[i]->_scale != b[i]->_scale)
            return false;
    }
    return true;
}

}  // namespace QXPackage::Vorlane
