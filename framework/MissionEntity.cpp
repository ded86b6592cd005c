/*
 * Loads the mission assets at start-up into shared static lists and a lookup by id, and builds the
 * texts shown for a mission. OnLoad fills list and dict first and then files each mission in the
 * list of its kind. Find and both static GetRewardString forms read dict, so before the load they
 * find nothing.
 */
#include "framework/MissionEntity.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/StartupHooks.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Resources.h"
#include "framework/Localization.h"

namespace QXPackage {

void MissionEntity::OnLoad() {
    engine::Log::Info("mission Load---------------------");
    auto loaded = engine::Resources::LoadAll<MissionEntity>("Mission");
    // Everything filed earlier is dropped first, complete lists included, so a repeated load
    // doesn't add missions twice.
    list.clear();
    dict.clear();
    for (List* l : {&_LoopMission, &_DailyMission, &_OnceMission, &_WeeklyMission, &_SerialMission,
                    &_CompleteLoopMission, &_CompleteDailyMission, &_CompleteOnceMission,
                    &_CompleteWeeklyMission, &_CompleteSerialMission})
        l->clear();
    for (auto& m : loaded) {
        // Checked before the id, so a mission out of use doesn't claim an id that another one
        // needs.
        if (m->_noUse) continue;
        // The first mission loaded keeps the id, and list and dict go on holding the same
        // missions.
        if (dict.count(m->id)) {
            engine::Log::Error("two missions have the id " + m->id + "; the second is left out");
            continue;
        }
        list.push_back(m);
        dict.emplace(m->id, m);
    }
    for (auto& m : list) {
        switch (m->type) {
            case MissionType::Loop:
                _LoopMission.push_back(m);
                break;
            case MissionType::Daily:
                _DailyMission.push_back(m);
                break;
            case MissionType::Weekly:
                _WeeklyMission.push_back(m);
                break;
            case MissionType::Once:
                _OnceMission.push_back(m);
                break;
            case MissionType::Serial:
                _SerialMission.push_back(m);
                break;
            // A mission of type None stays in list and dict but joins no kind list.
            default:
                break;
        }
    }
    auto byOrder = [](const std::shared_ptr<MissionEntity>& a, const std::shared_ptr<MissionEntity>& b) {
        return a->_listOrder < b->_listOrder;
    };
    // The stable sort leaves missions with equal _listOrder in load order; the once-only and
    // serial lists are not sorted and stay in load order.
    for (List* l : {&_LoopMission, &_DailyMission, &_WeeklyMission})
        std::stable_sort(l->begin(), l->end(), byOrder);
    engine::Log::Info("mission load end........");
}

std::shared_ptr<MissionEntity> MissionEntity::Find(const std::string& id) {
    auto it = dict.find(id);
    return it == dict.end() ? nullptr : it->second;
}

std::string MissionEntity::GetName(const std::string& id) {
    return Localization::Get("m_" + id);
}
std::string MissionEntity::GetDesc(const std::string& id) {
    return Localization::Get("md_" + id);
}

namespace {

std::string NameText(const std::string& key, const std::string& count) {
    std::string text = Localization::Get("r_" + key);
    if (!count.empty()) text += "x" + count;
    return text;
}

}  // namespace

std::string MissionEntity::GetRewardString(const std::string& id, int multiply) {
    auto m = Find(id);
    if (!m) {
        engine::Log::Error("--> mission not exist " + id);
        return "";
    }
    const RewardPack& r = m->reward;
    // One kind of reward is shown, and of it just the first entry, so a pack with a cost and an
    // item shows the cost alone.
    if (!r.goodCost.empty()) return (r.goodCost.front() * float(multiply)).ToString(false, true);
    const std::string count = multiply == 1 ? "" : std::to_string(multiply);
    if (!r.itemId.empty()) return NameText(r.itemId.front(), count);
    if (!r.flagSetup.empty()) return NameText(r.flagSetup.front(), count);
    if (r.upgradePoit >= 1)
        return fmt::format("{0}x{1}", Localization::Get("강화 포인트"), multiply * r.upgradePoit);
    return "";
}

std::string MissionEntity::GetRewardString(const std::string& id, float bonusPercent, int multiply) {
    auto m = Find(id);
    if (!m) {
        engine::Log::Error("--> mission not exist " + id);
        return "";
    }
    const RewardPack& r = m->reward;
    // bonusPercent is a fraction: 0.5 gives a scale of 1.5, so an item with a multiply of 3 gets
    // floor(4.5), shown as x4.
    const float scale = 1.0f + bonusPercent;
    if (!r.goodCost.empty()) return ((r.goodCost.front() * float(multiply)) * scale).ToString(false, true);
    const std::string count = multiply == 1 ? "" : std::to_string(int(std::floor(scale * float(multiply))));
    if (!r.itemId.empty()) return NameText(r.itemId.front(), count);
    if (!r.flagSetup.empty()) return NameText(r.flagSetup.front(), count);
    // The product is rounded down once, at the end: scale 1.5, multiply 1 and 3 points give 4.
    if (r.upgradePoit >= 1)
        return fmt::format("{0}x{1}", Localization::Get("강화 포인트"),
                           int(std::floor(scale * float(multiply) * float(r.upgradePoit))));
    return "";
}

ENGINE_REFLECT(MissionEntity) {}

}  // namespace QXPackage

ENGINE_STARTUP_HOOK(AfterSceneLoad, QXPackageMissionEntityOnLoad) {
    QXPackage::MissionEntity::OnLoad();
}
