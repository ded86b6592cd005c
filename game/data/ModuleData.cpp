/*
 * Resolves module records to their table rows and totals what those rows bring. Both totals skip
 * null records and records without a row, so a list with gaps still gives a result for the rest.
 */
#include "game/data/ModuleData.h"

#include "game/data/ModuleModel.h"
#include "game/data/Rows.h"

namespace QXPackage::Vorlane {

std::shared_ptr<ModuleModel> ModuleData::_Model() const {
    return RequireRow<ModuleModel>(_moduleID);
}

ModuleContents ModuleData::GetTotalModuleContents(const std::vector<std::shared_ptr<ModuleData>>& modules) {
    ModuleContents total;
    for (const auto& module : modules) {
        if (!module) continue;
        if (auto row = module->_Model()) total = total + row->_contents;
    }
    return total;
}

// Energies of 5, -2 and -1 give a supply of 5 and a returned consumption of 3; the consumption is
// reported as a positive number.
int32_t ModuleData::GetTotalEnergyConsume(const std::vector<std::shared_ptr<ModuleData>>& modules,
                                          int32_t& supplyEnergy) {
    supplyEnergy = 0;
    int32_t consume = 0;
    for (const auto& module : modules) {
        if (!module) continue;
        auto row = module->_Model();
        if (!row) continue;
        // The cast cuts towards zero for each module before adding, so two modules of 1.5 supply
        // 2, not 3.
        int32_t e = int32_t(row->_contents._energySupply);
        if (e > 0)
            supplyEnergy += e;
        else
            consume += -e;
    }
    return consume;
}

}  // namespace QXPackage::Vorlane
