/*
 * Derives what a stage offers at a given level: map layout, map size, turn limit, opponents and
 * reward. Most of these work in steps of ten levels, with the steps capped from level 30 on.
 * Backgrounds, layouts and opponents are drawn from the shared random generator, so repeated calls
 * can differ. Missing data is mostly logged and answered with an empty value.
 */
#include "game/data/StageModel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Localization.h"
#include "game/data/HexaMapModel.h"
#include "game/data/Rows.h"

namespace QXPackage::Vorlane {

// An unknown id gives null without a log entry, so callers have to check.
std::shared_ptr<StageModel> StageModel::GetCampaign(const std::string& id) {
    return FindRow<StageModel>(id);
}

std::shared_ptr<Background> StageModel::GetBackground() const {
    if (_background.empty()) return nullptr;
    // Relies on Range leaving out its upper bound, since size() itself would index past the end.
    return _background[size_t(engine::Random::Shared().Range(0, int(_background.size())))];
}

std::shared_ptr<Background> StageModel::GetBackground(int32_t index) const {
    if (index < 0 || index >= int32_t(_background.size())) {
        engine::Log::Errorf("StageModel {}: no background {}", id, index);
        return nullptr;
    }
    return _background[size_t(index)];
}

std::string StageModel::GetRandomMap(int32_t lv) const {
    // Levels 0 to 9 draw small maps, 10 to 19 medium, 20 to 29 large and 30 up extra large.
    // Division truncates towards zero, so -9 to -1 also count as small and only -10 and below
    // reach the mega maps.
    int32_t k = lv / 10;
    const std::vector<std::string>* maps = &_megaMap;
    if (k == 0)
        maps = &_smallMap;
    else if (k == 1)
        maps = &_mediumMap;
    else if (k == 2)
        maps = &_largeMap;
    else if (k >= 3)
        maps = &_extraLargeMap;
    // Layouts the floor cannot hold are left out of the draw (logged).
    std::vector<std::string> usable;
    for (const auto& m : *maps) {
        // A name without a row stays in the draw; only a row that fails the floor check is
        // dropped.
        auto row = FindRow<HexaMapModel>(m);
        std::string why;
        if (row && !row->FitsTheFloor(&why))
            engine::Log::Errorf("StageModel {}: map layout \"{}\" is skipped: {}", id, m, why);
        else
            usable.push_back(m);
    }
    if (usable.empty()) {
        engine::Log::Errorf("StageModel {}: no map layout for level {}", id, lv);
        return "";
    }
    return usable[size_t(engine::Random::Shared().Range(0, int(usable.size())))];
}

int32_t StageModel::GetMapSize(int32_t lv) const {
    int32_t k = lv / 10;
    return k < 3 ? k + 1 : 4;
}

std::string StageModel::GetMapSizeToString(int32_t lv) const {
    int32_t k = lv / 10;
    if (k < 0) return Localization::Get("mapSize5");
    if (k >= 3) return Localization::Get("mapSize4");
    return Localization::Get("mapSize" + std::to_string(k + 1));
}

int32_t StageModel::GetMaxTurn(int32_t lv) const {
    // Level 25 allows _maxTurn + 30 turns; from level 30 on it stays at _maxTurn + 40.
    return _maxTurn + 10 * std::min(lv / 10, 3) + 10;
}

// The returned reference is to the stage's own list, which the next call replaces.
const std::vector<TeamType>& StageModel::GenerateEnemy(int32_t lv) {
    int32_t m = std::min(lv / 10, 3);
    std::vector<TeamType> enemies;
    // One opponent below level 10, up to four from level 30. Each is drawn independently, so teams
    // can repeat; at level -10 and below the list is empty.
    for (int32_t i = 0; i < m + 1; ++i) enemies.push_back(RandomTeam());
    _enemys = std::move(enemies);
    return _enemys;
}

TeamType StageModel::RandomTeam() {
    switch (engine::Random::Shared().Range(0, 3)) {
        case 1:
            return TeamType::Mir;
        case 2:
            return TeamType::Nakar;
        default:
            return TeamType::Union;
    }
}

Cost StageModel::GetReward(int32_t lv) {
    if (!_reward) {
        engine::Log::Errorf("StageModel {}: no reward curve", id);
        return Cost::NotAvailable;
    }
    // The reward is read from its curve with the same call that prices level-ups.
    return _reward->GetRequireCostForLevelUp(lv);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::StageModel) {
    type.BaseType<QXPackage::ModelList<>>();
}
