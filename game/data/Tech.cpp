/*
 * Turns tech types into row ids, finds nodes in the tech table and answers what a team has
 * learned, may learn and must pay. Lookups by type pass through GetTypeToID and then the id-based
 * row lookup, while the id overloads of the learning checks resolve the row first and continue
 * with its type. What a team has learned is held by UserData::Instance, not by the nodes. Display
 * texts are localisation lookups built from a short prefix and the id.
 */
#include "game/data/Tech.h"

#include <array>
#include <cmath>

#include "engine/reflect/TypeRegistry.h"
#include "framework/Localization.h"
#include "framework/NumberFormat.h"
#include "game/data/Rows.h"
#include "game/data/UserData.h"

namespace QXPackage::Vorlane {

namespace {

// Ids by value - 10, for the values 10 to 55; the gaps between groups are empty.
constexpr std::array<std::string_view, 46> kTechIds = {
    "techRock-0",
    "techRock-a1",
    "techRock-a2",
    "techRock-b1",
    "techRock-b2",
    "techRock-3",
    "",
    "",
    "",
    "",
    "techGas-0",
    "techGas-a1",
    "techGas-a2",
    "techGas-b1",
    "techGas-b2",
    "techGas-3",
    "",
    "",
    "",
    "",
    "techIce-0",
    "techIce-a1",
    "techIce-a2",
    "techIce-b1",
    "techIce-b2",
    "techIce-3",
    "",
    "",
    "",
    "",
    "techComet-0",
    "techComet-a1",
    "techComet-a2",
    "techComet-b1",
    "techComet-b2",
    "techComet-3",
    "",
    "",
    "",
    "",
    "techStar-0",
    "techStar-a1",
    "techStar-a2",
    "techStar-b1",
    "techStar-b2",
    "techStar-3",
};

}  // namespace

std::string Tech::GetTypeToID(TechType type) {
    // Value 21 gives index 11, "techGas-a1"; value 16 gives index 6, a gap, so the result is empty
    // just as it is outside 10 to 55.
    int index = int(type) - 10;
    if (index < 0 || index >= int(kTechIds.size())) return "";
    return std::string(kTechIds[size_t(index)]);
}

std::shared_ptr<Tech> Tech::GetTech(TechType type) {
    return RequireRow<Tech>(GetTypeToID(type));
}

std::shared_ptr<Tech> Tech::GetTech(const std::string& id) {
    return RequireRow<Tech>(id);
}

TechType Tech::GetIDToType(const std::string& id) {
    auto tech = GetTech(id);
    return tech ? tech->_type : TechType::None;
}

std::string Tech::Name() const {
    return Localization::Get("t-" + id);
}

std::string Tech::Desc() const {
    return Localization::Get("td-" + id);
}

std::string Tech::CaterogyName() const {
    return GetCategoryName(_categoryId);
}

std::string Tech::GetCategoryName(const std::string& categoryId) {
    return Localization::Get("tc-" + categoryId);
}

bool Tech::IsLearned(TechType type, int32_t team) {
    auto user = UserData::Instance;
    // Before a user record exists, only None counts as learned.
    if (!user) return type == TechType::None;
    return user->IsLearned(type, team);
}

bool Tech::IsLearned(const std::string& id, int32_t team) {
    // An empty id stands for no requirement, which matches None in the overload above.
    if (id.empty()) return true;
    auto tech = GetTech(id);
    return tech && IsLearned(tech->_type, team);
}

bool Tech::IsLearnable(TechType type, int32_t team) {
    auto tech = GetTech(type);
    if (!tech) return false;
    // Roots must be accepted here, since the loop below finds nothing in an empty _prevLink.
    if (tech->IsRootTech()) return true;
    for (TechType prev : tech->_prevLink)
        if (IsLearned(prev, team)) return true;
    return false;
}

bool Tech::IsLearnable(const std::string& id, int32_t team) {
    auto tech = GetTech(id);
    return tech && IsLearnable(tech->_type, team);
}

// Starts from the table row with this id, not from this object, because the result is a shared
// pointer. At most nine links are followed, so a loop in the prerequisites ends in null instead of
// running forever.
std::shared_ptr<Tech> Tech::FindRootTech() {
    auto node = FindRow<Tech>(id);
    for (int step = 0; node; ++step) {
        if (node->IsRootTech()) return node;
        if (step == 9) break;
        // front() needs a non-empty list, which the root check above has just established.
        node = GetTech(node->_prevLink.front());
    }
    return nullptr;
}

int32_t Tech::GetCost(int32_t count) const {
    if (count <= 0) return _cost;
    // Multiplying before the integer division keeps precision: cost 7 with 3 planets is 7 + 21 / 5
    // = 11.
    return _cost + (count * _cost) / 5;
}

int32_t Tech::GetCost(int32_t count, int32_t team) const {
    int32_t cost = GetCost(count);
    // The discount applies to the grown price and is rounded to the nearest whole number, so 11
    // becomes 6.6 and then 7.
    if (IsLearned(TechType::Ice_3, team)) cost = int32_t(std::nearbyint(float(cost) * 0.6f));
    return cost;
}

std::string Tech::CostString(int32_t count) const {
    return "<sprite name=star>" + NumberFormat::Grouped(GetCost(count));
}

std::string Tech::CostString(int32_t count, int32_t team) const {
    return "<sprite name=star>" + NumberFormat::Grouped(GetCost(count, team));
}

void Tech::UpdateTechEffLinkedIcon() {
    // Cards are held by shared pointer, so one listed by two nodes keeps the id of the node that
    // ran this last.
    for (auto& effect : _effect)
        if (effect) effect->_linkedTechId = id;
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::Tech) {
    type.BaseType<QXPackage::ModelList<>>();
}
