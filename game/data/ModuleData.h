// A module record: which module row it is, where its origin sits on a design's
// module grid, and the design it is fitted to (empty when not fitted).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/ModuleContents.h"
#include "game/data/Point.h"

namespace QXPackage::Vorlane {

class ModuleModel;

class ModuleData {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.ModuleData";

    std::string _unitID;    // design id it is fitted to
    std::string _moduleID;  // its ModuleModel row
    Point _coordinates;     // origin cell: x column, y row

    bool IsUsing() const { return !_unitID.empty(); }
    std::shared_ptr<ModuleModel> _Model() const;

    // The modules' contents added up in list order (so the caps apply after each addition).
    static ModuleContents GetTotalModuleContents(const std::vector<std::shared_ptr<ModuleData>>& modules);
    // The energy consumed (each value truncated); the energy supplied goes to supplyEnergy.
    static int32_t GetTotalEnergyConsume(const std::vector<std::shared_ptr<ModuleData>>& modules,
                                         int32_t& supplyEnergy);

    template <class V>
    void Fields(V& v) {
        v("_unitID", _unitID);
        v("_moduleID", _moduleID);
        v("_coordinates", _coordinates);
    }
};

}  // namespace QXPackage::Vorlane
