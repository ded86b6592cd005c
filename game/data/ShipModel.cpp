/*
 * Builds ship ids, finds design rows by them and derives the values that depend on level or grade.
 * Both GetShip forms end in RequireRow, so a missing design is logged and comes back as null,
 * which callers must check. The level getters leave the base stats untouched, whereas UpgradeState
 * overwrites them.
 */
#include "game/data/ShipModel.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/reflect/TypeRegistry.h"
#include "framework/Localization.h"
#include "framework/PrefQXPackage.h"
#include "game/data/EnumText.h"
#include "game/data/Rows.h"

namespace QXPackage::Vorlane {

namespace {

// Adds the rounded growth to the base: 105 at level 3 grows by 25.2, rounded to 25, and gives 130.
// Level 0 returns the base itself.
int32_t Grown(int32_t base, int32_t lv) {
    return base + int32_t(std::nearbyint(float(lv) * 0.08f * float(base)));
}

}  // namespace

std::map<ShipType, std::vector<std::shared_ptr<ShipModel>>> ShipModel::_TypeList;

std::string ShipModel::MakeId(ShipType type, int32_t no) {
    return fmt::format("ship_{}_{}", EnumText(type), no);
}

std::shared_ptr<ShipModel> ShipModel::GetShip(ShipType type, int32_t no) {
    return RequireRow<ShipModel>(MakeId(type, no));
}

std::shared_ptr<ShipModel> ShipModel::GetShip(const std::string& id) {
    return RequireRow<ShipModel>(id);
}

void ShipModel::Assign() {
    ModelList<ShipModel>::Assign();
    if (auto self = FindRow<ShipModel>(id)) _TypeList[_type].push_back(self);
}

std::string ShipModel::GetName() const {
    return Localization::Get(id);
}

std::string ShipModel::GetDesc() const {
    return Localization::Get("d_" + id);
}

int32_t ShipModel::GetPow(int32_t lv) const {
    return Grown(_pow, lv);
}

int32_t ShipModel::GetHP(int32_t lv) const {
    return Grown(_hp, lv);
}

int32_t ShipModel::GetDef(int32_t lv) const {
    return Grown(_def, lv);
}

int32_t ShipModel::GetStar(int32_t lv) const {
    return _starCost + lv;
}

int32_t ShipModel::GetGas(int32_t lv) const {
    // Half a unit of gas per level, with halves going to the even number: level 1 adds 0, level 2
    // adds 1, level 3 adds 2 and level 5 still 2.
    return _gasCost + int32_t(std::nearbyint(float(lv) * 0.5f));
}

Cost ShipModel::GetLevelUpCost(int32_t level) const {
    if (!_upgradeCost) {
        engine::Log::Errorf("ShipModel {}: no upgrade curve", id);
        return Cost::NotAvailable;
    }
    return _upgradeCost->GetRequireCostForLevelUp(level);
}

std::shared_ptr<engine::Sprite> ShipModel::IconGrade() const {
    auto settings = PrefQXPackage::Instance();
    if (!settings || !settings->atlas) return nullptr;
    // The grade is part of the sprite name, so grade 3 asks the atlas for "uGrade-3".
    return settings->atlas->GetSprite(fmt::format("uGrade-{}", _grade));
}

void ShipModel::UpgradeState() {
    auto first = GetShip(_type, 1);
    if (!first) return;
    auto scaled = [this](int32_t stat) {
        // A design 1 stat of 100 becomes 300 at grade 2; grade 0 gives 0.
        return int32_t(std::nearbyint(float(stat) * 1.5f * float(_grade)));
    };
    _hp = scaled(first->_hp);
    _pow = scaled(first->_pow);
    _def = scaled(first->_def);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::ShipModel) {
    type.BaseType<QXPackage::ModelList<>>();
}
