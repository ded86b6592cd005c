/*
 * Lets the player step through a window of stages and launch one. The window is computed afresh
 * from the cleared stage index in the user data, and each step moves the marker and then redraws
 * the screen. Both ways of starting end in Launch, which leaves the choice in shared state for the
 * game and then sends the event; with a kept game, a new start first passes through a confirmation
 * dialog.
 */
#include "game/screens/frontend/MenuStageSelect.h"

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
#include "game/data/GameState.h"
#include "game/data/UserData.h"
#include "game/screens/frontend/StageMarker.h"
#include "game/world/GameController.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuStageSelect) {
    type.BaseType<Menu>();
    type.Method("ButtonAct_GameStart", &MenuStageSelect::ButtonAct_GameStart);
    type.Method("OnButtonContinue", &MenuStageSelect::OnButtonContinue);
    type.Method("OnButtonNewStart", &MenuStageSelect::OnButtonNewStart);
    type.Method("OnButtonNext", &MenuStageSelect::OnButtonNext);
    type.Method("OnButtonPrev", &MenuStageSelect::OnButtonPrev);
    type.Method("OnBackEvent", &MenuStageSelect::OnBackEvent);
}

namespace {

// -1 stands for nothing cleared, so Cleared() + 1 gives stage 0 as the first one open.
int Cleared() {
    auto user = UserData::Instance;
    return user ? user->_clearedStageIndex : -1;
}

int Kept() {
    auto user = UserData::Instance;
    return user && user->HasSavedPlayData(1) ? user->GetSavedStageIndex(1) : -1;
}

}  // namespace

// With 10 cleared the window is 6 to 11; with 2 cleared, 2 - 4 is negative and is raised to 0,
// giving 0 to 3.
int MenuStageSelect::FirstSelectable(int cleared) {
    return std::max(0, cleared - 4);
}

void MenuStageSelect::OnEnable() {
    auto& rows = ModelList<StageModel>::list;
    // The first stage row serves whichever index is selected; UpdateUI hands both to the info
    // panel.
    _sm = rows && !rows->empty() ? rows->front() : nullptr;
    auto user = UserData::Instance;
    _selectIndex = user && user->HasSavedPlayData(1) ? user->GetSavedStageIndex(1) : Cleared() + 1;
    MoveToPoint();
    UpdateUI();
}

void MenuStageSelect::MoveToPoint() {
    // The UI trail takes precedence; the stage marker is moved directly only when no trail is set.
    if (_uiTrail)
        _uiTrail->MoveToPoint(_selectIndex);
    else if (auto* marker = StageMarker::Instance())
        marker->MoveToPoint(_selectIndex, true);
}

void MenuStageSelect::UpdateUI() {
    int c = Cleared();
    engine::Log::Infof("클리어 스테이지 번호 : {}", c);
    if (_uiInfo) _uiInfo->Init(_sm, _selectIndex);
    if (auto* marker = StageMarker::Instance()) marker->UpdateLine();
    // The trail counts down from the next stage: with 10 cleared, slots 0, 1 and 2 get 11, 10 and
    // 9. Near the start the numbers drop below zero, so with 0 cleared slot 2 gets -1.
    for (size_t i = 0; i < _stageTrail.size(); ++i)
        if (_stageTrail[i]) _stageTrail[i]->Init(c + 1 - int(i));
    // The arrows use the same limits as OnButtonNext and OnButtonPrev; change them together.
    if (_oNext) _oNext->SetActive(_selectIndex < c + 1);
    if (_oPrev) _oPrev->SetActive(FirstSelectable(c) < _selectIndex);
    _btnState.Select(Kept() == _selectIndex ? 1 : 0);
}

void MenuStageSelect::OnButtonNext() {
    if (_selectIndex >= Cleared() + 1) return;
    ++_selectIndex;
    MoveToPoint();
    UpdateUI();
}

void MenuStageSelect::OnButtonPrev() {
    if (FirstSelectable(Cleared()) >= _selectIndex) return;
    --_selectIndex;
    MoveToPoint();
    UpdateUI();
}

void MenuStageSelect::ButtonAct_GameStart() {
    auto user = UserData::Instance;
    // Without a kept game there is nothing to overwrite, so the game starts without asking.
    if (!user || !user->HasSavedPlayData(1)) {
        StartGame();
        return;
    }
    AskNewStart("start");
}

void MenuStageSelect::OnButtonNewStart() {
    AskNewStart("newStart");
}

void MenuStageSelect::AskNewStart(const char* titleKey) {
    auto* menus = MenuManager::Instance();
    ModalNormal* modal = menus ? menus->OpenMenu<ModalNormal>("modalNormal") : nullptr;
    if (!modal) {
        engine::Log::Warning("stage selection: no confirmation dialog; nothing started");
        return;
    }
    ModalContents contents;
    contents.title = Localization::Get(titleKey);
    contents.message = Localization::Get("continueStageWarn");
    contents.yesCaption = Localization::Get("yes");
    contents.noCaption = Localization::Get("cancel");
    // The callback holds a Ref instead of a bare this, and tests it, because the answer comes
    // later, when the screen may be gone.
    engine::Ref<MenuStageSelect> self(this);
    contents.yesCallback = [self] {
        if (self) self->CallbackNewStart();
    };
    modal->Init(contents);
}

void MenuStageSelect::CallbackNewStart() {
    StartGame();
}

void MenuStageSelect::OnButtonContinue() {
    ContinueGame();
}

void MenuStageSelect::StartGame() {
    Launch(false);
}

void MenuStageSelect::ContinueGame() {
    Launch(true);
}

// Both starts write the same shared state and differ only in _continue. The event is sent last, so
// whatever reacts to it finds the stage index, mode and map id already set.
void MenuStageSelect::Launch(bool continued) {
    engine::Log::Infof("_selectIndex :  {}", _selectIndex);
    if (auto user = UserData::Instance) user->_recentStageIndex = _selectIndex;
    engine::Log::Info("stage");
    GameController::_gameMode = 1;
    GameController::_continue = continued;
    if (auto state = ModelStable<GameState>::Instance()) state->_mapID = "stage";
    FsmEntity::SendEvent("SELECT");
}

void MenuStageSelect::OnBackEvent() {
    FsmEntity::SendEvent("EXIT");
}

}  // namespace QXPackage::Vorlane
