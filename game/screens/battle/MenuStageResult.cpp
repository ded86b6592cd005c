/*
 * Fills the stage result screen and leads on to the next stage. UpdateUI takes the stage index
 * from the user, gets its base reward, hands that to the inherited ShowCommon and then picks the
 * button set.
 */
#include "game/screens/battle/MenuStageResult.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Localization.h"
#include "framework/ModelList.h"
#include "framework/ui/MenuManager.h"
#include "game/data/GameState.h"
#include "game/data/StageModel.h"
#include "game/data/UserData.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuStageResult) {
    type.BaseType<Menu>();
    type.Method("ButtonAct_Restart", &MenuStageResult::ButtonAct_Restart);
    type.Method("OnButtonRewardDouble", &MenuStageResult::OnButtonRewardDouble);
    type.Method("OnButtonNext", &MenuStageResult::OnButtonNext);
    type.Method("OnBackEvent", &MenuStageResult::OnBackEvent);
}

int MenuStageResult::ButtonTab(bool won, int32_t clearedStageIndex, int32_t level) {
    // Losing stage index 2 with index 3 cleared gives 1, as 3 >= 2; with only index 1 cleared it
    // gives 0.
    return won || clearedStageIndex >= level ? 1 : 0;
}

void MenuStageResult::OnEnable() {
    UpdateUI();
}

void MenuStageResult::UpdateUI() {
    auto user = UserData::Instance;
    int32_t lv = user ? user->_recentStageIndex : 0;
    // Stage indices start at 0, so index 0 is shown as stage 1.
    if (_tName)
        _tName->SetText(fmt::format("<color=yellow>{}</color> {}", Localization::Get("stage"), lv + 1));
    Cost base;
    // The first row computes the reward for any level; without rows, base stays as constructed and
    // the screen is still filled.
    auto& rows = ModelList<StageModel>::list;
    if (rows && !rows->empty())
        base = rows->front()->GetReward(lv);
    else
        engine::Log::Warning("MenuStageResult: no stage row for the reward");
    ShowCommon(base);
    _btnState.Select(ButtonTab(GameState::_stageClear, user ? user->_clearedStageIndex : -1, lv));
}

void MenuStageResult::OnButtonNext() {
    // The stage and the map id are set before NEXTSTORY is sent, so they are in place when the
    // event is handled.
    if (auto user = UserData::Instance) user->NextStage();
    engine::Log::Info("stage");
    if (auto state = GameState::Instance()) state->_mapID = "stage";
    FsmEntity::SendEvent("NEXTSTORY");
    if (auto* menus = MenuManager::Instance()) menus->CloseMenu<MenuStageResult>("menuStageResult");
}

}  // namespace QXPackage::Vorlane
