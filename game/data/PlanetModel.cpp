/*
 * Finds the row of a planet kind by type and number, and picks one variant from its lists of
 * templates and icons. The pick is either random or by a number clamped to the list, and an empty
 * list gives an empty string or a null sprite.
 */
#include "game/data/PlanetModel.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Localization.h"
#include "game/data/EnumText.h"
#include "game/data/Rows.h"

namespace QXPackage::Vorlane {

namespace {

template <class T>
T PickRandom(const std::vector<T>& list) {
    if (list.empty()) return T{};
    return list[size_t(engine::Random::Shared().Range(0, int(list.size())))];
}

// The empty check must come first, as clamp is undefined when its upper bound, here -1, is below
// 0. With three entries, -1 gives the first and 7 the last.
template <class T>
T PickClamped(const std::vector<T>& list, int32_t num) {
    if (list.empty()) return T{};
    return list[size_t(std::clamp(num, 0, int32_t(list.size()) - 1))];
}

}  // namespace

std::string PlanetModel::MakeId(GridType type, int32_t no) {
    return fmt::format("planet_{}_{}", EnumText(type), no);
}

std::shared_ptr<PlanetModel> PlanetModel::GetPlanet(GridType type, int32_t no) {
    return RequireRow<PlanetModel>(MakeId(type, no));
}

std::string PlanetModel::GetName() const {
    return Localization::Get(id);
}

std::string PlanetModel::GetDesc() const {
    return Localization::Get("d_" + id);
}

// Template and Icon draw separately, so their variants may differ; GetTemplate and GetIcon with
// one number keep to the same index.
std::string PlanetModel::Template() const {
    return PickRandom(_template);
}

std::shared_ptr<engine::Sprite> PlanetModel::Icon() const {
    return PickRandom(_icon);
}

std::string PlanetModel::GetTemplate(int32_t num) const {
    return PickClamped(_template, num);
}

std::string PlanetModel::GetShowcaseTemplate(int32_t num) const {
    return PickClamped(_showcaseTemplate, num);
}

std::shared_ptr<engine::Sprite> PlanetModel::GetIcon(int32_t num) const {
    return PickClamped(_icon, num);
}

void PlanetModel::SettingID() {
    id = MakeId(_type, _no);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::PlanetModel) {
    type.BaseType<QXPackage::ModelList<>>();
}
