// The end of a game: a win or a loss declared by the scene graph or by the fall
// of a side's last flagship, the result phases that record the cleared chapter
// or stage and pay its reward (a win in full, double with the flag "raKey", a
// loss half), the one-time store review prompt after a win, and the in-game
// error report by mail.
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/services/Prefs.h"
#include "framework/FileManager.h"
#include "framework/Flag.h"
#include "framework/Localization.h"
#include "framework/ModelList.h"
#include "framework/Wallet.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/ModalNormal.h"
#include "game/data/CampaignModel.h"
#include "game/data/GameCoreState.h"
#include "game/data/GameState.h"
#include "game/data/StageModel.h"
#include "game/data/UserData.h"
#include "game/world/GameController.h"
#include "game/world/IErrorReportMail.h"
#include "game/world/IReviewPrompt.h"

namespace QXPackage::Vorlane {

namespace {

// Decides the result first and pays it out in a later phase. _stageClear and _endGame in GameState
// carry the outcome between the two: they are set before GAMECLEAR is sent, and EndCampaignStage
// or EndStage then reads _stageClear to record progress and scale the reward. Scaled picks the
// factor and Pay credits the wallet. The review prompt and the error mail go through services held
// by the controller, with a modal dialog as the fallback for the prompt.
Cost Scaled(Cost reward, bool winReward) {
    if (winReward) {
        // The flag counts only for a win; a loss pays the 0.5 share whatever the flag holds. A
        // reward of 100 thus gives 200 or 100 for a win and 50 for a loss.
        if (Flag::Instance && Flag::Instance->GetFlag("raKey") >= 1) return reward * 2.0f;
        return reward;
    }
    return reward * 0.5f;
}

void Pay(const Cost& reward) {
    if (!Wallet::Instance) {
        engine::Log::Error("no wallet!");
        return;
    }
    Wallet::Instance->AddCredit(std::vector<Cost>{reward});
}

// A side's last flagship falling after the game has ended (a counter-strike in
// the battle that decided it) leaves the result and the result phase alone.
bool AlreadyDecided() {
    if (!GameState::_endGame) return false;
    engine::Log::Infof("the game has already ended ({}); the result stands",
                       GameState::_stageClear ? "won" : "lost");
    return true;
}

}  // namespace

void GameController::ContextEndGameWin() {
    GameState::_stageClear = true;
    GameState::_endGame = true;
    SendEvent("GAMECLEAR");
}

void GameController::ContextEndGameLose() {
    GameState::_stageClear = false;
    GameState::_endGame = true;
    SendEvent("GAMECLEAR");
}

// Returns true while the game goes on and false once it is decided. A null unit changes nothing
// and returns true.
bool GameController::RemoveWarden(GridMover* unit) {
    engine::Log::Infof("----------------RemoveWarden---------------------[{}], ({}) ,({})", ActiveStateName(),
                       _myWarden.size(), _enemyWarden.size());
    if (!unit) return true;
    if (unit->_teamID != 0) {
        // A side's last flagship is not erased here, so the count stays at 1 when the game is
        // decided. With two, the first loss shrinks the list to one and play goes on; the second
        // skips this branch and ends the game as a win.
        if (_enemyWarden.size() > 1) {
            auto it = std::find(_enemyWarden.begin(), _enemyWarden.end(), unit);
            if (it != _enemyWarden.end()) _enemyWarden.erase(it);
            return true;
        }
        // Checked before the flags are written, so a decided result is not overturned and
        // GAMECLEAR is not sent again from here.
        if (AlreadyDecided()) return false;
        GameState::_stageClear = true;
        GameState::_endGame = true;
    } else {
        if (_myWarden.size() > 1) {
            auto it = std::find(_myWarden.begin(), _myWarden.end(), unit);
            if (it != _myWarden.end()) _myWarden.erase(it);
            return true;
        }
        if (AlreadyDecided()) return false;
        GameState::_stageClear = false;
        GameState::_endGame = true;
        engine::Log::Info("GAMECLEAR ------- [" + ActiveStateName() + "]");
    }
    SendEvent("GAMECLEAR");
    return false;
}

void GameController::EndCampaignStage() {
    if (auto state = GameState::Instance()) state->_recentRewardDoubled = false;
    auto user = UserData::Instance;
    // The maximum keeps progress from falling: winning chapter 2 again after clearing chapter 5
    // leaves 5. A loss records nothing.
    if (GameState::_stageClear && user)
        user->_clearedCampaignIndex =
            std::max(user->_clearedCampaignIndex, user->_recentPlayingCampaignIndex);
    GetCurrentCampaignReward(GameState::_stageClear);
}

// A missing user or chapter row pays nothing and only logs, with -1 standing for a missing user.
void GameController::GetCurrentCampaignReward(bool winReward) {
    auto user = UserData::Instance;
    auto row = user ? CampaignModel::GetCampaign(user->_recentPlayingCampaignIndex) : nullptr;
    if (!row) {
        engine::Log::Warningf("no chapter row for index {}", user ? user->_recentPlayingCampaignIndex : -1);
        return;
    }
    Pay(Scaled(row->GetReward(), winReward));
}

void GameController::EndStage() {
    if (auto state = GameState::Instance()) state->_recentRewardDoubled = false;
    auto user = UserData::Instance;
    if (GameState::_stageClear && user) {
        user->_clearedStageIndex = std::max(user->_clearedStageIndex, user->_recentStageIndex);
        engine::Log::Infof("클리어 스테이지 번호 : {} < {}", user->_clearedStageIndex,
                           user->_recentStageIndex);
    }
    GetCurrentStageReward(GameState::_stageClear);
    if (auto core = GameCoreState::Instance()) core->_isUserDataChanged = true;
}

void GameController::GetCurrentStageReward(bool winReward) {
    auto user = UserData::Instance;
    auto& rows = ModelList<StageModel>::list;
    if (!user || !rows || rows->empty()) {
        engine::Log::Warning("no stage row for the reward");
        return;
    }
    // Only the first row is asked; it works out the reward from the stage index passed in.
    Pay(Scaled(rows->front()->GetReward(user->_recentStageIndex), winReward));
}

void GameController::UserdataClear(int32_t mode) {
    if (auto user = UserData::Instance) {
        if (mode == 0)
            user->_writeStroy = false;
        else
            user->_writeStage = false;
    }
    // Saved after the flag change, so the cleared flag is part of what gets stored.
    GameCoreState::ImmediatelySaveUserData();
}

void GameController::ShowReview() {
    if (!GameState::_stageClear || engine::Prefs::GetInt("review", 0) != 0) return;
    // The player is asked once, ever: the request is spent only when the dialog
    // was really shown, so a scene without it asks again after a later win.
    if (OpenReviewDialog()) engine::Prefs::SetInt("review", 1);
}

void GameController::OpentReview() {
    OpenReviewDialog();
}

// Returns whether a dialog was really opened, which is what ShowReview needs before it spends the
// one request. The reviewPrompt service wins over the scene's modal dialog when both exist.
bool GameController::OpenReviewDialog() {
    ReviewPromptTexts texts;
    texts.title = Localization::Get("review");
    texts.message = Localization::Get("review01") + "\n" + Localization::Get("review02");
    texts.yes = Localization::Get("ok");
    texts.no = Localization::Get("no");
    if (reviewPrompt) {
        // The callback captures nothing and calls a static method, so it does not depend on this
        // controller still being alive when the player answers.
        reviewPrompt->Open(texts, [] { GotoPage(); });
        return true;
    }
    auto* menus = MenuManager::Instance();
    auto* modal = menus ? menus->OpenMenu<ModalNormal>("modalNormal") : nullptr;
    if (!modal) {
        engine::Log::Warning("no review dialog in this scene");
        return false;
    }
    ModalContents contents;
    contents.title = texts.title;
    contents.message = texts.message;
    contents.yesCaption = texts.yes;
    contents.noCaption = texts.no;
    contents.yesCallback = [] { GotoPage(); };
    modal->Init(contents);
    return true;
}

void GameController::GotoPage() {
    std::string url = engine::Prefs::GetString("storePageUrl", "");
    if (url.empty()) {
        engine::Log::Warning("no store page address is set");
        return;
    }
    engine::Application::OpenURL(url);
}

// The report goes out even without its attachment: a missing user data file only logs a warning,
// while a missing mail service ends the call. The result arrives later through the callback, where
// an empty error text means success.
void GameController::SendEmail(const std::string& msg) {
    ErrorReportMessage mail;
    mail.subject = "[보르레인] [게임중 에러]";
    mail.body = "id : " + std::string("error") + "\nver : " + engine::Application::version() + "\n" + msg;
    std::string path = FileManager::internalPath() + "/userData.bytes";
    if (std::filesystem::exists(path))
        mail.attachmentPath = path;
    else
        engine::Log::Warning("첨부 파일을 찾을 수 없습니다.");
    if (!errorReportMail) {
        engine::Log::Error("메일 전송 실패: no mail service");
        return;
    }
    engine::Log::Info("메일 전송 시작...");
    errorReportMail->SendAsync(mail, [](const std::string& error) {
        if (error.empty())
            engine::Log::Info("메일 전송 완료!");
        else
            engine::Log::Error("메일 전송 실패: " + error);
    });
}

}  // namespace QXPackage::Vorlane
