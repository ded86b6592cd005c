/*
 * Registers cosmetic part rows, files them under their part type and supplies their localised
 * names.
 */
#include "game/data/ShipCustomParts.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/Localization.h"
#include "game/data/Rows.h"

namespace QXPackage::Vorlane {

std::map<ShipCustomPartType, std::vector<std::shared_ptr<ShipCustomParts>>> ShipCustomParts::_TypeList;

void ShipCustomParts::Assign() {
    ModelList<ShipCustomParts>::Assign();
    // The base Assign comes first so that the row can be found by id and its shared pointer filed.
    if (auto self = FindRow<ShipCustomParts>(id)) _TypeList[_type].push_back(self);
}

std::string ShipCustomParts::Name() const {
    return Localization::Get("cp-" + id);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::ShipCustomParts) {
    type.BaseType<QXPackage::ModelList<>>();
}
