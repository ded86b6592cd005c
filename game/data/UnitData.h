// A ship design the player owns: a ship class at its own upgrade level, with
// modules fitted on the class's module grid (x columns by y rows) and cosmetic
// parts on its model. Its production cost is the class cost plus the modules'
// positive added costs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/data/GameEnums.h"
#include "game/data/ModuleData.h"
#include "game/data/ShipCustomInfo.h"

namespace QXPackage::Vorlane {

class ModuleModel;
class PartData;
class ShipModel;

class UnitData {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UnitData";

    ShipType _type = ShipType::None;
    int32_t _no = 0;
    std::string _shipID;  // "ship_{type}_{no}", also the class row's id
    int32_t _level = 0;
    int32_t _starCost = 0;
    int32_t _gasCost = 0;
    std::shared_ptr<ShipCustomInfo> _partList;
    std::vector<std::shared_ptr<ModuleData>> _moduleList;  // in the order they were fitted

    // An empty record, as a saved one is read into.
    UnitData() = default;
    // A design of class (type, no) at that level, without modules or parts.
    UnitData(ShipType type, int32_t no, int32_t level);

    static std::string GetShipId(ShipType type, int32_t num);

    std::shared_ptr<ShipModel> _Model() const;
    int32_t Hp() const;
    int32_t Pow() const;
    int32_t Def() const;
    int32_t Move() const;
    int32_t Range() const;
    int32_t Fov() const;
    TechType GetTechType() const;
    std::shared_ptr<engine::Sprite> Icon() const;
    std::string Template() const;
    std::string Name() const;
    std::string Desc() const;
    std::string CategoryName() const;
    int32_t StarCost() const { return _starCost; }
    int32_t GasCost() const { return _gasCost; }

    // Fitting does not check the position; the module editor does (IsInArea, overlaps).
    void EquipmentModule(const std::shared_ptr<ModuleData>& module);
    void EquipmentModule(const ModuleModel& model, int32_t x, int32_t y);
    void DeequipmentModule(const std::shared_ptr<ModuleData>& module);
    void EquipmentPart(const CustomPartInfo&) {}
    void DeequipmentPart(const PartData&) {}
    void UpdateCost();

    // The first module covering the cell.
    std::shared_ptr<ModuleData> GetModuleOverlapAt(int32_t x, int32_t y) const;
    // The first module whose origin is the cell.
    std::shared_ptr<ModuleData> GetModuleAt(int32_t x, int32_t y) const;
    std::shared_ptr<ModuleData> GetOverlapModule(int32_t posX, int32_t posY,
                                                 const std::shared_ptr<ModuleData>& exceptModule) const;
    // Every module covering a cell of the rectangle, once each in the order met
    // (columns outer, rows inner); intersectModule gets those only partly covered.
    std::vector<std::shared_ptr<ModuleData>> GetOverlapModuleList(
        int32_t posX, int32_t posY, int32_t sizeX, int32_t sizeY,
        const std::shared_ptr<ModuleData>& exceptModule,
        std::vector<std::shared_ptr<ModuleData>>& intersectModule) const;
    // Whether the rectangle lies inside the class's module grid.
    bool IsInArea(int32_t posX, int32_t posY, int32_t sizeX, int32_t sizeY) const;

    static bool IsMatch(const std::vector<std::shared_ptr<ModuleData>>* source,
                        const std::vector<std::shared_ptr<ModuleData>>* target);
    static bool IsMatch(const ShipCustomInfo* source, const ShipCustomInfo* target);

    template <class V>
    void Fields(V& v) {
        v("_type", _type);
        v("_no", _no);
        v("_shipID", _shipID);
        v("_level", _level);
        v("_starCost", _starCost);
        v("_gasCost", _gasCost);
        v("_partList", _partList);
        v("_moduleList", _moduleList);
    }

private:
    // The footprint of a module's row; (0, 0) when the row is missing.
    static Point Footprint(const ModuleData& module);
};

}  // namespace QXPackage::Vorlane
