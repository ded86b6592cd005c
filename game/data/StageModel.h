// The stand-alone stage settings (the game uses the first row): per stage level,
// the map size bucket (level / 10), the layouts to pick from, the turn limit, the
// opponents drawn and the reward curve.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Cost.h"
#include "framework/ModelList.h"
#include "game/data/Background.h"
#include "game/data/GameEnums.h"
#include "game/data/LevelingReward.h"

namespace QXPackage::Vorlane {

class StageModel : public ModelList<StageModel> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.StageModel";

    std::vector<TeamType> _enemys;  // replaced by GenerateEnemy
    int32_t _maxTurn = 0;
    std::vector<std::string> _smallMap;
    std::vector<std::string> _mediumMap;
    std::vector<std::string> _largeMap;
    std::vector<std::string> _extraLargeMap;
    std::vector<std::string> _megaMap;
    std::vector<std::shared_ptr<Background>> _background;
    std::shared_ptr<LevelingReward> _reward;

    // Null when absent.
    static std::shared_ptr<StageModel> GetCampaign(const std::string& id);

    std::shared_ptr<Background> GetBackground() const;
    std::shared_ptr<Background> GetBackground(int32_t index) const;
    // A random layout id of the level's size bucket; empty when the bucket is empty.
    std::string GetRandomMap(int32_t lv) const;
    int32_t GetMapSize(int32_t lv) const;
    std::string GetMapSizeToString(int32_t lv) const;
    int32_t GetMaxTurn(int32_t lv) const;
    // min(lv / 10, 3) + 1 random nations, stored as the row's opponents.
    const std::vector<TeamType>& GenerateEnemy(int32_t lv);
    static TeamType RandomTeam();
    Cost GetReward(int32_t lv);

    template <class V>
    void Fields(V& v) {
        ModelList<StageModel>::Fields(v);
        v("_enemys", _enemys);
        v("_maxTurn", _maxTurn);
        v("_smallMap", _smallMap);
        v("_mediumMap", _mediumMap);
        v("_largeMap", _largeMap);
        v("_extraLargeMap", _extraLargeMap);
        v("_megaMap", _megaMap);
        v("_background", _background);
        v("_reward", _reward);
    }
};

}  // namespace QXPackage::Vorlane
