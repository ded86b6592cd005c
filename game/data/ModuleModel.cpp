/*
 * Looks up module rows by type and number, describes them for the interface, filters them by ship
 * type and creates the records that place them on a design. A row is shared table data; what
 * belongs to one placed module lives in the ModuleData from MakeData, which refers back to the row
 * by id.
 */
#include "game/data/ModuleModel.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/reflect/TypeRegistry.h"
#include "framework/Localization.h"
#include "framework/PrefQXPackage.h"
#include "game/data/EnumText.h"
#include "game/data/ModuleData.h"
#include "game/data/Rows.h"

namespace QXPackage::Vorlane {

// GetModule finds rows through this format, so the ids in the table must follow it exactly.
std::string ModuleModel::MakeId(ModuleType type, int32_t no) {
    return fmt::format("md_{}_{}", EnumText(type), no);
}

std::shared_ptr<ModuleModel> ModuleModel::GetModule(ModuleType type, int32_t no) {
    return RequireRow<ModuleModel>(MakeId(type, no));
}

std::string ModuleModel::GetName() const {
    return Localization::Get(id);
}

std::string ModuleModel::GetDesc() const {
    return _contents.GetDescriptionWithName(" ", false);
}

// Items are parted by two blanks here and by one in GetDesc.
std::string ModuleModel::GetDescFull() const {
    return Localization::Get("d_" + id) + "\n<size=120%>" + _contents.GetDescriptionWithName("  ", false) +
           "</size>";
}

// The footprint is compared with columns first, so 2 x 1 does not match 1 x 2 and gets the default
// icon. The result is null when the settings or their atlas are not there.
std::shared_ptr<engine::Sprite> ModuleModel::GetAreaIcon() const {
    const char* name = "uArea-1";
    if (_size == Point(1, 2))
        name = "uArea-2";
    else if (_size == Point(2, 2))
        name = "uArea-4";
    auto settings = PrefQXPackage::Instance();
    if (!settings || !settings->atlas) return nullptr;
    return settings->atlas->GetSprite(name);
}

// An empty list means no restriction, not that nothing fits.
bool ModuleModel::IsComapatible(ShipType type) const {
    return _unitType.empty() || std::find(_unitType.begin(), _unitType.end(), type) != _unitType.end();
}

std::vector<std::shared_ptr<ModuleModel>> ModuleModel::GetModuleCompatibleList(ShipType type) {
    std::vector<std::shared_ptr<ModuleModel>> out;
    for (const auto& row : AllRows<ModuleModel>())
        if (row->IsComapatible(type)) out.push_back(row);
    return out;
}

// The design id stays empty, so IsUsing is false until the module is fitted.
std::shared_ptr<ModuleData> ModuleModel::MakeData(int32_t x, int32_t y) const {
    auto data = std::make_shared<ModuleData>();
    data->_moduleID = id;
    data->_coordinates = Point(x, y);
    return data;
}

// The three special defences share one key and so rank equally; a kind not listed gets 0, below
// all the others.
int32_t ModuleModel::ModuleTypeOrder(ModuleType type) {
    switch (type) {
        case ModuleType::Pow:
            return 10;
        case ModuleType::Hp:
            return 20;
        case ModuleType::Def:
            return 30;
        case ModuleType::DefP:
        case ModuleType::DefM:
        case ModuleType::DefL:
            return 40;
        case ModuleType::Move:
            return 50;
        case ModuleType::Shipyard:
            return 60;
        default:
            return 0;
    }
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::ModuleModel) {
    type.BaseType<QXPackage::ModelList<>>();
}
