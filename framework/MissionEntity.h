// A designer-authored mission (an asset of the resource folder "Mission"): its
// goal, kind, list order, tag, display material and reward. The start-up load
// files every mission that is in use by id, in load order and in the list of
// its kind; the complete lists hold missions that reached their goal and whose
// reward is not taken yet.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/resources/Asset.h"
#include "framework/MissionType.h"
#include "framework/RewardPack.h"

namespace QXPackage {

class MissionEntity : public engine::Asset, public std::enable_shared_from_this<MissionEntity> {
public:
    static constexpr std::string_view ClassName = "QXPackage.MissionEntity";
    using List = std::vector<std::shared_ptr<MissionEntity>>;

    bool _noUse = false;
    std::string id;
    int _listOrder = 0;
    std::string explanation;
    MissionType type = MissionType::None;
    std::string tag;
    int completeStep = 0;
    std::shared_ptr<engine::Asset> descObject;
    std::shared_ptr<engine::Sprite> showcaseImage;
    RewardPack reward;

    // The goal: the step count at which the mission is complete.
    virtual int CompleteStep() { return completeStep; }

    static inline List list;
    static inline std::map<std::string, std::shared_ptr<MissionEntity>> dict;
    static inline List _LoopMission, _DailyMission, _OnceMission, _WeeklyMission, _SerialMission;
    static inline List _CompleteLoopMission, _CompleteDailyMission, _CompleteOnceMission,
        _CompleteWeeklyMission, _CompleteSerialMission;

    // The start-up load of "Mission".
    static void OnLoad();
    // The loaded mission of that id, or null.
    static std::shared_ptr<MissionEntity> Find(const std::string& id);

    static std::string GetName(const std::string& id);
    static std::string GetDesc(const std::string& id);
    // The reward text of a loaded mission: its first cost (rich text, no idle
    // notation), else its first item or flag name with "x" and the multiple,
    // else the upgrade points, else "".
    static std::string GetRewardString(const std::string& id, int multiply);
    static std::string GetRewardString(const std::string& id, float bonusPercent, int multiply);
    std::string RewardString() { return GetRewardString(1); }
    std::string GetRewardString(int multiply) { return GetRewardString(id, multiply); }
    std::string GetRewardString(float bonusPercent, int multiply) {
        return GetRewardString(id, bonusPercent, multiply);
    }

    template <class V>
    void Fields(V& v) {
        v("_noUse", _noUse);
        v("id", id);
        v("_listOrder", _listOrder);
        v("explanation", explanation);
        v("type", type);
        v("tag", tag);
        v("completeStep", completeStep);
        v("descObject", descObject);
        v("showcaseImage", showcaseImage);
        v("reward", reward);
    }
};

}  // namespace QXPackage
