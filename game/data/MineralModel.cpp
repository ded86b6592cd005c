/*
 * Builds a mineral's row id from its type, looks the row up by it, and derives the text keys from
 * the same id, so renaming an id also moves its texts.
 */
#include "game/data/MineralModel.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/Localization.h"
#include "game/data/EnumText.h"
#include "game/data/Rows.h"

namespace QXPackage::Vorlane {

std::string MineralModel::MakeId(MineralType type) {
    return "mineral_" + EnumText(type);
}

std::shared_ptr<MineralModel> MineralModel::GetPlanet(MineralType type) {
    return RequireRow<MineralModel>(MakeId(type));
}

std::string MineralModel::GetName() const {
    return Localization::Get(id);
}

// The description key is the row id with "d_" in front; the name uses the bare id.
std::string MineralModel::GetDesc() const {
    return Localization::Get("d_" + id);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::MineralModel) {
    type.BaseType<QXPackage::ModelList<>>();
}
