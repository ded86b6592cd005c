/*
 * Fills the chapter result screen from the user's current chapter index and picks its button set,
 * then on "next" moves the user on and starts the next map. UpdateUI gathers the inputs and leaves
 * the decision to the static ButtonTab, which depends on nothing but its arguments.
 */
#include "game/screens/battle/MenuStoryResult.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Localization.h"
#include "framework/ModelList.h"
#include "framework/Utility.h"
#include "framework/ui/MenuManager.h"
#include "game/data/CampaignModel.h"
#include "game/data/GameState.h"
#include "game/data/UserData.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuStoryResult) {
    type.BaseType<Menu>();
    type.Method("ButtonAct_Restart", &MenuStoryResult::ButtonAct_Restart);
    type.Method("OnButtonRewardDouble", &MenuStoryResult::OnButtonRewardDouble);
    type.Method("OnButtonNext", &MenuStoryResult::OnButtonNext);
    type.Method("OnBackEvent", &MenuStoryResult::OnBackEvent);
}

int MenuStoryResult::ButtonTab(bool won, int32_t k, int32_t count, int32_t days, int32_t nextOpenDay) {
    // In a table of 5 chapters, index 4 gives 0 even when won. Index 2 with the next chapter
    // opening on day 5 gives 2 on day 3 and 1 from day 5 on.
    if (!won || k >= count - 1) return 0;
    return days < nextOpenDay ? 2 : 1;
}

std::string MenuStoryResult::MapId(int32_t chapterIndex) {
    return fmt::format("campaign{:02}", chapterIndex + 1);
}

void MenuStoryResult::OnEnable() {
    UpdateUI();
}

void MenuStoryResult::UpdateUI() {
    auto user = UserData::Instance;
    int32_t k = user ? user->_recentPlayingCampaignIndex : 0;
    if (_tName)
        _tName->SetText(fmt::format("<color=yellow>{}</color> {}", Localization::Get("story"), k + 1));
    // Stays at its default when the chapter row is missing, so the common part of the screen is
    // still filled.
    Cost base;
    if (auto chapter = CampaignModel::GetCampaign(k))
        base = chapter->GetReward();
    else
        engine::Log::Warningf("MenuStoryResult: no chapter row for index {}", k);
    ShowCommon(base);
    auto& rows = ModelList<CampaignModel>::list;
    int32_t count = rows ? int32_t(rows->size()) : 0;
    int32_t days = 0, openDay = 0;
    // The same condition under which ButtonTab looks at the days; otherwise both stay 0 and are
    // ignored. A missing table counts as 0 chapters and ends in tab 0.
    if (GameState::_stageClear && k < count - 1) {
        if (user) days = Utility::GetDayDifferent(user->_firstLoginDate, Utility::ToOADate(Utility::Now()));
        if (auto next = CampaignModel::GetCampaign(k + 1)) openDay = next->_openDay;
    }
    _btnState.Select(ButtonTab(GameState::_stageClear, k, count, days, openDay));
}

void MenuStoryResult::OnButtonNext() {
    auto user = UserData::Instance;
    // The order matters: NextStroy runs before the index is read for the map id, and the id is
    // stored before "NEXTSTORY" is sent, so whoever handles the event finds the new map in
    // GameState.
    if (user) user->NextStroy();
    std::string id = MapId(user ? user->_recentPlayingCampaignIndex : 0);
    if (auto state = GameState::Instance()) state->_mapID = id;
    engine::Log::Info(id);
    FsmEntity::SendEvent("NEXTSTORY");
    if (auto* menus = MenuManager::Instance()) menus->CloseMenu<MenuStoryResult>("menuStoryResult");
}

}  // namespace QXPackage::Vorlane
