// One story chapter (id "campaign{index + 1:00}"; chapters are offered in list
// order): its map level and layout, its opponents, background, comics, reward
// curve and the day after the first login from which it may be started.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/AssetReference.h"
#include "framework/Cost.h"
#include "framework/ModelList.h"
#include "game/data/Background.h"
#include "game/data/CosmicForce.h"
#include "game/data/LevelingReward.h"

namespace QXPackage::Vorlane {

class CampaignModel : public ModelList<CampaignModel> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.CampaignModel";

    int32_t _level = 0;
    std::string _openStoryId;                 // designer note
    engine::AssetReference _openStoryAsset;   // the opening comic, loaded when the chapter starts
    std::string _closeStoryId;                // designer note
    engine::AssetReference _closeStoryAsset;  // the closing comic, after a won chapter
    std::vector<CosmicForce> _enemys;         // entry i is team i + 1
    std::string _hexMapId;
    std::shared_ptr<Background> _background;
    std::shared_ptr<LevelingReward> _reward;
    int32_t _openDay = 0;

    // "campaign01" for chapter index 0; at least two digits.
    static std::string MakeId(int32_t chapterIndex);
    // Null when absent.
    static std::shared_ptr<CampaignModel> GetCampaign(const std::string& id);
    static std::shared_ptr<CampaignModel> GetCampaign(int32_t chapterIndex);

    Cost GetReward();
    bool HasEnemyNation(TeamType nation) const;
    // Authoring: a single Nakar opponent with design 1 of every type.
    void TeamSetting();

    template <class V>
    void Fields(V& v) {
        ModelList<CampaignModel>::Fields(v);
        v("_level", _level);
        v("_openStoryId", _openStoryId);
        v("_openStoryAsset", _openStoryAsset);
        v("_closeStoryId", _closeStoryId);
        v("_closeStoryAsset", _closeStoryAsset);
        v("_enemys", _enemys);
        v("_hexMapId", _hexMapId);
        v("_background", _background);
        v("_reward", _reward);
        v("_openDay", _openDay);
    }
};

}  // namespace QXPackage::Vorlane
