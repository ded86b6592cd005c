/*
 * Drives the whole screen from one index, _selectIndex, checked against the player's progress and
 * the days since first login. OnEnable chooses and clamps the index, the arrows step it by one,
 * and the marker is moved before UpdateUI redraws. Start, new start and continue all end in
 * Launch, which leaves the choice in shared state and then signals the scene graph.
 */
#include "game/screens/frontend/MenuCampaignSelect.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/FsmEntity.h"
#include "framework/Localization.h"
#include "framework/ModelList.h"
#include "framework/ModelStable.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/ModalNormal.h"
#include "framework/ui/ToasterMessage.h"
#include "game/data/CampaignModel.h"
#include "game/data/GameState.h"
#include "game/data/UserData.h"
#include "game/screens/frontend/CampaingStageMarker.h"
#include "game/world/GameController.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuCampaignSelect) {
    type.BaseType<Menu>();
    type.Method("ButtonAct_Start", &MenuCampaignSelect::ButtonAct_Start);
    type.Method("OnButtonContinue", &MenuCampaignSelect::OnButtonContinue);
    type.Method("OnButtonNewStart", &MenuCampaignSelect::OnButtonNewStart);
    type.Method("OnButtonNext", &MenuCampaignSelect::OnButtonNext);
    type.Method("OnButtonPrev", &MenuCampaignSelect::OnButtonPrev);
    type.Method("OnBackEvent", &MenuCampaignSelect::OnBackEvent);
}

namespace {

int ChapterRows() {
    auto& rows = ModelList<CampaignModel>::list;
    return rows ? int(rows->size()) : 0;
}

// Without user data this gives -1, nothing cleared, which still leaves chapter 0 open because the
// limit is cleared + 1.
int Cleared() {
    auto user = UserData::Instance;
    return user ? user->_clearedCampaignIndex : -1;
}

// Gives -1 when slot 0 holds no game, a value that never equals a selected chapter.
int KeptChapter() {
    auto user = UserData::Instance;
    return user && user->HasSavedPlayData(0) ? user->GetSavedStageIndex(0) : -1;
}

int OpenDay(int index) {
    auto row = CampaignModel::GetCampaign(index);
    return row ? row->_openDay : 0;
}

}  // namespace

// With no kept game (-1), recent 2 and cleared 2 give 3, while recent 1 and cleared 4 give 1, a
// replayed chapter. The result can lie one past the table once the last chapter is cleared.
int MenuCampaignSelect::OpeningIndex(int keptIndex, int recent, int cleared) {
    if (keptIndex >= 0) return keptIndex;
    return recent == cleared ? cleared + 1 : recent;
}

int MenuCampaignSelect::SlotCount() const {
    return int(_stageInfo.size());
}

int MenuCampaignSelect::Days() const {
    auto user = UserData::Instance;
    return user ? user->GetDaysSinceFirstLogin() : 0;
}

void MenuCampaignSelect::OnEnable() {
    auto user = UserData::Instance;
    int s = OpeningIndex(KeptChapter(), user ? user->_recentPlayingCampaignIndex : 0, Cleared());
    // With 10 rows all cleared, 10 is pulled back to 9. The inner max keeps the upper bound at 0
    // for an empty table, since std::clamp needs low <= high.
    _selectIndex = std::clamp(s, 0, std::max(0, ChapterRows() - 1));
    MoveToPoint();
    UpdateUI();
}

// The screen's own trail takes precedence; the scene's marker rig moves only when no trail is set.
void MenuCampaignSelect::MoveToPoint() {
    if (_uiTrail)
        _uiTrail->MoveToPoint(_selectIndex);
    else if (auto* rig = CampaingStageMarker::Instance())
        rig->MoveToPoint(_selectIndex);
}

void MenuCampaignSelect::UpdateUI() {
    for (int i = 0; i < SlotCount(); ++i)
        if (_stageInfo[size_t(i)]) _stageInfo[size_t(i)]->sceneObject()->SetActive(i == _selectIndex);
    auto row = CampaignModel::GetCampaign(_selectIndex);
    int d = Days();
    int c = Cleared();
    int openDay = row ? row->_openDay : 0;
    if (_oPrev) _oPrev->SetActive(_selectIndex > 0);
    // The open day tested is that of the chapter shown, not the next one, so the player can step
    // onto a chapter that is still locked by its day.
    if (_oNext) _oNext->SetActive(_selectIndex < SlotCount() - 1 && c >= _selectIndex && d >= openDay);
    // With cleared at 2, chapter 3 can be open and 4 is locked. The early return leaves the reward
    // text and nation icons as they last were.
    if (d < openDay || _selectIndex > c + 1) {
        _state.Select(1);
        _btnState.Select(2);
        return;
    }
    _state.Select(0);
    // Continue is offered only on the chapter the kept game belongs to; other open chapters show
    // the plain start button.
    _btnState.Select(KeptChapter() == _selectIndex ? 1 : 0);
    if (row && _tReward) _tReward->SetText(row->GetReward().ToString(false, true));
    const TeamType nations[] = {TeamType::Nakar, TeamType::Union, TeamType::Mir};
    // Bounded by both lists, so a layout with fewer or more icons than three stays in range.
    for (size_t i = 0; i < _counterNation.size() && i < 3; ++i)
        if (_counterNation[i]) _counterNation[i]->SetActive(row && row->HasEnemyNation(nations[i]));
}

void MenuCampaignSelect::OnButtonNext() {
    // Repeats the arrow's conditions from UpdateUI; keep the two in step.
    if (_selectIndex < SlotCount() - 1 && Cleared() >= _selectIndex && Days() >= OpenDay(_selectIndex)) {
        ++_selectIndex;
        MoveToPoint();
    }
    UpdateUI();
}

void MenuCampaignSelect::OnButtonPrev() {
    if (_selectIndex > 0) {
        --_selectIndex;
        MoveToPoint();
    }
    UpdateUI();
}

void MenuCampaignSelect::ButtonAct_Start() {
    if (Days() < OpenDay(_selectIndex)) {
        if (auto* toast = ToasterMessage::Instance())
            toast->PopMessage(Localization::Get("openTomorrow"), nullptr, "warn");
        return;
    }
    auto user = UserData::Instance;
    // A kept game of any chapter leads to the question, not just one of the selected chapter.
    if (user && user->HasSavedPlayData(0)) {
        AskNewStart("start");
        return;
    }
    StartGame();
}

void MenuCampaignSelect::OnButtonNewStart() {
    AskNewStart("newStart");
}

void MenuCampaignSelect::AskNewStart(const char* titleKey) {
    auto* menus = MenuManager::Instance();
    ModalNormal* modal = menus ? menus->OpenMenu<ModalNormal>("modalNormal") : nullptr;
    if (!modal) {
        engine::Log::Warning("chapter selection: no confirmation dialog; nothing started");
        return;
    }
    ModalContents contents;
    contents.title = Localization::Get(titleKey);
    contents.message = Localization::Get("continueStoryWarn");
    contents.yesCaption = Localization::Get("yes");
    contents.noCaption = Localization::Get("cancel");
    // The dialog may outlive this screen, so the callback holds a Ref and tests it instead of
    // capturing a bare this.
    engine::Ref<MenuCampaignSelect> self(this);
    contents.yesCallback = [self] {
        if (self) self->CallbackNewStart();
    };
    modal->Init(contents);
}

void MenuCampaignSelect::CallbackNewStart() {
    StartGame();
}

void MenuCampaignSelect::OnButtonContinue() {
    ContinueGame();
}

void MenuCampaignSelect::StartGame() {
    Launch(false);
}

void MenuCampaignSelect::ContinueGame() {
    Launch(true);
}

// The event goes last, so whatever it sets off finds the mode, continue flag and map id already in
// place. The recent index stored here feeds OpeningIndex the next time the screen opens.
void MenuCampaignSelect::Launch(bool continued) {
    std::string mapId = CampaignModel::MakeId(_selectIndex);
    engine::Log::Info(mapId);
    GameController::_gameMode = 0;
    GameController::_continue = continued;
    if (auto state = ModelStable<GameState>::Instance()) state->_mapID = mapId;
    if (auto user = UserData::Instance) user->_recentPlayingCampaignIndex = _selectIndex;
    FsmEntity::SendEvent("SELECT");
}

void MenuCampaignSelect::OnBackEvent() {
    FsmEntity::SendEvent("EXIT");
}

}  // namespace QXPackage::Vorlane
