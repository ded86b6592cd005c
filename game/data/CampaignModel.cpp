/*
 * Makes chapter ids, finds chapter rows by them and answers questions about a row. GetReward reads
 * the reward curve at the chapter's _level and returns Cost::NotAvailable when the row has no
 * curve.
 */
#include "game/data/CampaignModel.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/data/Rows.h"

namespace QXPackage::Vorlane {

std::string CampaignModel::MakeId(int32_t chapterIndex) {
    // The 64-bit sum cannot overflow at the largest index. Index 9 gives campaign10; index -3
    // gives n = -2 and campaign-02, with the sign kept outside the two padded digits.
    int64_t n = int64_t(chapterIndex) + 1;
    return n < 0 ? fmt::format("campaign-{:02}", -n) : fmt::format("campaign{:02}", n);
}

std::shared_ptr<CampaignModel> CampaignModel::GetCampaign(const std::string& id) {
    return FindRow<CampaignModel>(id);
}

std::shared_ptr<CampaignModel> CampaignModel::GetCampaign(int32_t chapterIndex) {
    return GetCampaign(MakeId(chapterIndex));
}

Cost CampaignModel::GetReward() {
    if (!_reward) {
        engine::Log::Errorf("CampaignModel {}: no reward curve", id);
        return Cost::NotAvailable;
    }
    return _reward->GetRequireCostForLevelUp(_level);
}

bool CampaignModel::HasEnemyNation(TeamType nation) const {
    for (const auto& enemy : _enemys)
        if (enemy._teamType == nation) return true;
    return false;
}

void CampaignModel::TeamSetting() {
    // Replaces the whole list, so opponents entered earlier are lost.
    _enemys = {CosmicForce(TeamType::Nakar)};
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::CampaignModel) {
    type.BaseType<QXPackage::ModelList<>>();
}
