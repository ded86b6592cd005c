/*
 * Turns a level-up type into its row id, and a row into the localized texts shown for it. The id
 * made by MakeId serves both the row lookup and the text keys, so changing its prefix breaks both.
 */
#include "game/data/PlanetLevel.h"

#include <fmt/format.h>

#include "engine/reflect/TypeRegistry.h"
#include "framework/Localization.h"
#include "game/data/EnumText.h"
#include "game/data/Rows.h"

namespace QXPackage::Vorlane {

std::string PlanetLevel::MakeId(PlanetLVType type) {
    return "plv_" + EnumText(type);
}

std::shared_ptr<PlanetLevel> PlanetLevel::GetPlanetLevel(PlanetLVType type) {
    return RequireRow<PlanetLevel>(MakeId(type));
}

std::string PlanetLevel::Name() const {
    return Localization::Get("plv-" + id);
}

// The number shown is scaled for ProductionBoost only: an _addRatio of 2 reads "+10[5~15]" there
// but "+2[1~2]" for UnitCapIncrease.
std::string PlanetLevel::Desc() const {
    std::string text = Localization::Get("plvd-" + id);
    switch (_type) {
        case PlanetLVType::ProductionBoost:
            return fmt::format("{} +{}[5~15]", text, _addRatio * 5);
        case PlanetLVType::UnitCapIncrease:
            return fmt::format("{} +{}[1~2]", text, _addRatio);
        default:
            return text;
    }
}

std::string PlanetLevel::CaterogyName() const {
    return Localization::Get("plvc-" + _categoryId);
}

// Both ids derive from _type, so it must be set first.
void PlanetLevel::ObjectNameToID() {
    id = MakeId(_type);
    _categoryId = EnumText(_type);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::PlanetLevel) {
    type.BaseType<QXPackage::ModelList<>>();
}
