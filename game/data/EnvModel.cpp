/*
 * Ties each environment row to its grid type: MakeId builds the id, GetEnv looks the row up by it,
 * and the name and description are localized under it.
 */
#include "game/data/EnvModel.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/Localization.h"
#include "game/data/EnumText.h"
#include "game/data/Rows.h"

namespace QXPackage::Vorlane {

std::string EnvModel::MakeId(GridType type) {
    return "env_" + EnumText(type);
}

std::shared_ptr<EnvModel> EnvModel::GetEnv(GridType type) {
    return RequireRow<EnvModel>(MakeId(type));
}

std::string EnvModel::GetName() const {
    return Localization::Get(id);
}

std::string EnvModel::GetDesc() const {
    return Localization::Get("d_" + id);
}

void EnvModel::SettingID() {
    // GetEnv searches by this id, so derive it again after _type changes.
    id = MakeId(_type);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::EnvModel) {
    type.BaseType<QXPackage::ModelList<>>();
}
