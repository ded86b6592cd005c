/*
 * Links the game to the platform's sign-in, achievements, leaderboard and cloud saves, and to
 * analytics. Start installs the screens the platform calls need, starts analytics and signs in; on
 * success the achievement states and the player's score are fetched and kept for later checks.
 * Cloud saving and loading share one path: both open the same slot and meet in OnSavedGameOpened,
 * where isSaving decides whether progress is written or read. Answers arrive through callbacks,
 * and those that use the manager hold a reference to it and stop if it is gone.
 */
#include "game/screens/frontend/GameServiceManager.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/FileManager.h"
#include "framework/Localization.h"
#include "framework/Utility.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/ModalNormal.h"
#include "framework/ui/ToasterMessage.h"
#include "game/data/GameCoreState.h"
#include "game/data/PrefServices.h"
#include "game/data/UserData.h"
#include "game/screens/frontend/MenuPlatformList.h"
#include "game/world/GameController.h"
#include "game/world/SmtpErrorReportMail.h"

namespace QXPackage::Vorlane {
namespace {

void Toast(const std::string& key) {
    // Takes a localization key, not finished text; with no toaster present nothing is shown.
    if (ToasterMessage* toast = ToasterMessage::Instance()) toast->PopMessage(Localization::Get(key));
}

void AskToSignIn() {
    Toast("needSignIn");
}

// Null when there is no core state or it holds no user data, so callers must test the result.
std::shared_ptr<UserData> Progress() {
    auto state = ModelStable<GameCoreState>::Instance();
    return state ? state->_userData : nullptr;
}

}  // namespace

std::shared_ptr<engine::AnalyticsApp> GameServiceManager::app() {
    // The handle is set from the analytics worker thread, hence the lock. A shared pointer is
    // returned by value, so the caller keeps the app alive after the lock is released.
    std::lock_guard guard(_appLock);
    return _app;
}

void GameServiceManager::SetApp(std::shared_ptr<engine::AnalyticsApp> handle) {
    std::lock_guard guard(_appLock);
    _app = std::move(handle);
}

void GameServiceManager::LogEvent(const std::string& name) {
    // Events that come before the handle is set are dropped here, not queued.
    if (app()) engine::Analytics::LogEvent(name);
}

// ---------------------------------------------------------------- start-up

void GameServiceManager::Start() {
    // Comes first so that the picker and list screens are in place before any platform call can
    // ask for them.
    Init();
    StartAnalytics();
    engine::Ref<GameServiceManager> self(this);
    SignIn([self](bool ok) {
        // Both checks need a signed-in player, so a failed sign-in leaves the cached achievements
        // and score untouched.
        if (!ok || !self) return;
        self->CheckAchievement();
        self->CheckLeaderboard();
    });
}

void GameServiceManager::Init() {
    // The platform's picker and lists are the game's own plain screens here.
    engine::GameServices::SetPickerPresenter(
        [](const engine::SavedGamePickerRequest& request, engine::SavedGamePickerAnswer answer) {
            MenuPlatformList::OpenPicker(request, std::move(answer));
        });
    engine::GameServices::SetListPresenter([](const std::string& title, std::vector<std::string> lines) {
        MenuPlatformList::OpenList(title, lines);
    });
    // The in-game error report mails through the same client as the inquiry form.
    if (!GameController::errorReportMail)
        GameController::errorReportMail = std::make_shared<SmtpErrorReportMail>();
    engine::Log::Info(
        "game services: client configured (saved games on, id token and server code requested)");
}

void GameServiceManager::StartAnalytics() {
    engine::Analytics::CheckAndFixDependenciesAsync([](engine::DependencyStatus status) {
        // On the worker thread: only the handle and the collection switch.
        if (status == engine::DependencyStatus::Available) {
            SetApp(engine::Analytics::DefaultInstance());
            engine::Analytics::SetAnalyticsCollectionEnabled(true);
        } else {
            // No handle is set on this path, so without an earlier one LogEvent sends nothing.
            engine::Log::Error(std::string("Could not resolve all analytics dependencies: ") +
                               engine::ToString(status));
        }
    });
}

void GameServiceManager::SignIn(std::function<void(bool)> callback) {
    // When already signed in, the callback runs before SignIn returns; otherwise it runs when the
    // platform answers. Callers must work with either order.
    if (engine::GameServices::IsAuthenticated()) {
        if (callback) callback(true);
        return;
    }
    engine::GameServices::Authenticate([callback = std::move(callback)](bool ok) {
        engine::Log::Info(std::string("game services sign-in: ") + (ok ? "success" : "failed"));
        if (callback) callback(ok);
    });
}

void GameServiceManager::SignOut(std::function<void(bool)> callback) {
    engine::GameServices::SignOut();
    // Signing out also writes the user data at once.
    GameCoreState::ImmediatelySaveUserData();
    Toast("logout");
    if (callback) callback(true);
}

bool GameServiceManager::IsAuthenticated() const {
    return engine::GameServices::IsAuthenticated();
}

void GameServiceManager::LogInPlatform() {
    // Unlike SignIn, this asks the platform even when already signed in, and the result is just
    // logged.
    engine::GameServices::Authenticate(
        [](bool ok) { engine::Log::Info(ok ? "game services: logged in" : "game services: log-in failed"); });
}

// ---------------------------------------------------------------- achievements

void GameServiceManager::CheckAchievement() {
    // Emptied first because emplace leaves an existing id alone; without this a refresh would keep
    // the old completed flags.
    _achieveList.clear();
    engine::Ref<GameServiceManager> self(this);
    engine::GameServices::LoadAchievements([self](std::vector<engine::Achievement> list) {
        if (!self) return;
        for (const auto& a : list) {
            engine::Log::Info(a.id + " " + std::to_string(a.percentCompleted) + " " +
                              (a.completed ? "1" : "0") + " " + std::to_string(a.lastReportedDate));
            self->_achieveList.emplace(a.id, a.completed);
        }
    });
}

bool GameServiceManager::IsUnlockAchievement(const std::string& id) {
    // An id not seen before is added as locked and returns false; a known id keeps its stored
    // flag.
    auto [it, added] = _achieveList.emplace(id, false);
    return it->second;
}

void GameServiceManager::UnlockAchievement(const std::string& achievementID,
                                           std::function<void(bool)> callback) {
    // These cases return without running the callback, so a caller cannot rely on getting an
    // answer. ReportScore differs: it answers false when it refuses.
    if (!IsAuthenticated() || achievementID.empty() || IsUnlockAchievement(achievementID)) return;
    // Progress is a percentage, so 100 reports the achievement as complete.
    engine::GameServices::ReportProgress(achievementID, 100.0, std::move(callback));
}

void GameServiceManager::ReportAchievement(int statelevel) {
    const std::string id = PrefServices::Current().AchievementFor(statelevel);
    bool listed = false;
    // Just the counts in kAchievementCounts have an achievement; any other count is passed over
    // without a platform call.
    for (int count : PrefServices::kAchievementCounts) listed |= count == statelevel;
    if (!listed) return;
    UnlockAchievement(id, [id](bool ok) { engine::Log::Info(id + " : " + (ok ? "true" : "false")); });
}

void GameServiceManager::AllAchievementUpdate() {
    auto user = Progress();
    if (!user) return;
    const int c = user->_clearedCampaignIndex;
    if (c < 0) return;
    // The cleared index starts at 0 while achievements go by count, so index 4 walks the counts 1
    // to 5. Those already known as unlocked are skipped further down, which lets this run
    // repeatedly.
    for (int k = 1; k <= c + 1; ++k) {
        engine::Log::Info(std::to_string(k) + "레벨 업적등록");
        ReportAchievement(k);
    }
}

void GameServiceManager::ClearCampaign(int a) {
    if (a < 0) return;
    engine::Log::Info("clear campaign " + std::to_string(a));
    // Campaign index 0 is the first clear, so it reports count 1.
    ReportAchievement(a + 1);
}

// ---------------------------------------------------------------- leaderboard

void GameServiceManager::CheckLeaderboard() {
    engine::Ref<GameServiceManager> self(this);
    engine::GameServices::LoadOwnScore(
        PrefServices::Current().leaderboardId,
        [self](bool valid, std::vector<engine::LeaderboardScore> scores) {
            if (!self) return;
            if (!valid) {
                engine::Log::Info("리더보드 점수 불러오기 실패");
                return;
            }
            for (const auto& s : scores) {
                // If several scores arrive, the last one is kept. ReportScore compares against
                // this value.
                self->_score = s.value;
                engine::Log::Info("Player ID: " + s.userId + ", Score: " + std::to_string(s.value));
            }
        });
}

void GameServiceManager::ReportScore(int64_t score, const std::string& leaderboardID,
                                     std::function<void(bool)> callback) {
    // With 50 on record, 49 is refused and answered with false, while 50 is sent again because
    // equal scores pass.
    if (!IsAuthenticated() || score < _score) {
        if (callback) callback(false);
        return;
    }
    engine::Log::Info(leaderboardID + ") ReportScore :" + std::to_string(score));
    engine::GameServices::ReportScore(score, leaderboardID, std::move(callback));
}

void GameServiceManager::ClearStage(int64_t a) {
    engine::Log::Info(std::to_string(a) + "리더보드 등록");
    ReportScore(a, PrefServices::Current().leaderboardId, {});
}

// ---------------------------------------------------------------- cloud save and load

void GameServiceManager::CloudSave() {
    if (!IsAuthenticated()) {
        AskToSignIn();
        return;
    }
    // Must be set before the picker opens: it is read once the slot has been opened, by a callback
    // shared with loading.
    isSaving = true;
    engine::Ref<GameServiceManager> self(this);
    engine::GameServices::ShowSelectSavedGameUI(
        "Save game progress", 1, true, true,
        [self](engine::SelectUIStatus status, engine::SavedGameMetadata game) {
            if (self) self->OnSavedGameSelected(status, game);
        });
}

void GameServiceManager::CloudLoad() {
    if (!IsAuthenticated()) {
        AskToSignIn();
        return;
    }
    // Sends the shared callback down the reading branch.
    isSaving = false;
    engine::Ref<GameServiceManager> self(this);
    engine::GameServices::ShowSelectSavedGameUI(
        "Select saved game to load", 1, false, false,
        [self](engine::SelectUIStatus status, engine::SavedGameMetadata game) {
            if (self) self->OnSavedGameSelected(status, game);
        });
}

void GameServiceManager::ForceCloudSave(bool message) {
    if (!IsAuthenticated()) {
        AskToSignIn();
        return;
    }
    // Without the question the save starts at once; with it, the save starts from the yes button
    // alone.
    if (!message) {
        ForceSave();
        return;
    }
    auto* menus = MenuManager::Instance();
    ModalNormal* modal = menus ? menus->OpenMenu<ModalNormal>("modalNormal") : nullptr;
    if (!modal) return;
    ModalContents contents;
    contents.title = Localization::Get("cloudSave");
    contents.message = Localization::Get("saveCloud");
    contents.yesCaption = Localization::Get("ok");
    contents.noCaption = Localization::Get("no");
    // The dialog may still be open after the manager is gone, so the button holds a reference it
    // can test instead of a bare pointer.
    engine::Ref<GameServiceManager> self(this);
    contents.yesCallback = [self] {
        if (self) self->ForceSave();
    };
    modal->Init(contents);
}

// Skips the picker and opens the slot directly, joining the path of CloudSave at
// OnSavedGameOpened.
void GameServiceManager::ForceSave() {
    isSaving = true;
    engine::Ref<GameServiceManager> self(this);
    engine::GameServices::OpenWithAutomaticConflictResolution(
        kSlot, [self](engine::SavedGameRequestStatus status, engine::SavedGameMetadata game) {
            if (self) self->OnSavedGameOpened(status, game);
        });
}

void GameServiceManager::OnSavedGameSelected(engine::SelectUIStatus status,
                                             const engine::SavedGameMetadata& game) {
    (void)game;
    // Closing the picker or an error in it ends the request here, with no message to the player.
    if (status != engine::SelectUIStatus::SavedGameSelected) return;
    // Whatever the picker returned, the progress lives in the one slot.
    engine::Log::Info(std::string("파일 이름 : ") + kSlot);
    engine::Ref<GameServiceManager> self(this);
    engine::GameServices::OpenWithAutomaticConflictResolution(
        kSlot, [self](engine::SavedGameRequestStatus s, engine::SavedGameMetadata opened) {
            if (self) self->OnSavedGameOpened(s, opened);
        });
}

void GameServiceManager::OnSavedGameOpened(engine::SavedGameRequestStatus status,
                                           const engine::SavedGameMetadata& game) {
    if (status != engine::SavedGameRequestStatus::Success) return;
    // Saving and loading part here. The save branch must return, or it would go on to read the
    // slot as well.
    if (isSaving) {
        auto user = Progress();
        if (!user) return;
        std::vector<uint8_t> bytes;
        // Progress is turned into bytes before anything is committed, so a failure here leaves the
        // slot's contents as they were.
        try {
            bytes = FileManager::ToByteArray(user);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("cloud save: ") + e.what());
            Toast("saveFailed");
            return;
        }
        // PlayedTimeMs returns an int64_t, which selects the millisecond overload. Passing a
        // double would select the one that takes seconds.
        SaveGame(game, std::move(bytes), PlayedTimeMs(*user));
        return;
    }
    engine::Ref<GameServiceManager> self(this);
    engine::GameServices::ReadBinaryData(game,
                                         [self](engine::SavedGameRequestStatus s, std::vector<uint8_t> data) {
                                             if (self) self->OnSavedGameLoaded(s, data);
                                         });
}

void GameServiceManager::SaveGame(const engine::SavedGameMetadata& game, std::vector<uint8_t> savedData,
                                  int64_t playedTimeMs) {
    auto user = Progress();
    // The text describes the progress at the time of the commit and is empty when no user data is
    // there.
    const std::string description = user ? Description(*user) : "";
    engine::Ref<GameServiceManager> self(this);
    engine::GameServices::CommitUpdate(
        game, playedTimeMs, description, std::move(savedData),
        [self](engine::SavedGameRequestStatus s, engine::SavedGameMetadata written) {
            if (self) self->OnSavedGameWritten(s, written);
        });
}

void GameServiceManager::SaveGame(const engine::SavedGameMetadata& game, const std::string& savedData,
                                  int64_t playedTimeMs) {
    // The characters are copied byte for byte, without a terminating zero.
    SaveGame(game, std::vector<uint8_t>(savedData.begin(), savedData.end()), playedTimeMs);
}

void GameServiceManager::SaveGame(const engine::SavedGameMetadata& game, std::vector<uint8_t> savedData,
                                  double playedSeconds) {
    // Seconds become rounded milliseconds: 12.3456 gives 12346, and a negative time gives 0. The
    // cast to int64_t also picks the millisecond overload; without it the call could not resolve
    // to that one.
    SaveGame(game, std::move(savedData),
             static_cast<int64_t>(std::llround(std::max(playedSeconds, 0.0) * 1000)));
}

void GameServiceManager::OnSavedGameWritten(engine::SavedGameRequestStatus status,
                                            const engine::SavedGameMetadata& game) {
    (void)game;
    Toast(status == engine::SavedGameRequestStatus::Success ? "saveSuccess" : "saveFailed");
}

void GameServiceManager::OnSavedGameLoaded(engine::SavedGameRequestStatus status,
                                           std::span<const uint8_t> data) {
    if (status != engine::SavedGameRequestStatus::Success) {
        Toast("loadFailed");
        return;
    }
    auto state = ModelStable<GameCoreState>::Instance();
    if (!state) return;
    // Stays null if decoding throws, so unreadable bytes and values out of range end in the same
    // branch and the present progress is kept.
    std::shared_ptr<UserData> loaded;
    try {
        loaded = FileManager::ByteArrayToObject<UserData>(data);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("cloud load: ") + e.what());
    }
    if (!loaded || !IsSoundProgress(*loaded)) {
        if (loaded)
            engine::Log::Error("cloud load: the saved game holds values out of range; nothing is replaced");
        Toast("loadFailed");
        return;
    }
    // Reached after decoding and the range check have both passed, because this replaces the
    // player's whole progress.
    state->ReplaceUserData(loaded);
    // The wallet can be used without a test because IsSoundProgress has refused data that lacks
    // one.
    engine::Log::Info("gem " + std::to_string(loaded->_wallet->_gem.Value()));
    Toast("loadSuccess");
}

// ---------------------------------------------------------------- helpers

int GameServiceManager::VersionParse(const std::string& a) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (;;) {
        size_t dot = a.find('.', from);
        // Neighbouring dots yield an empty part, so "1..3" still counts as three parts, its middle
        // one read as 0.
        parts.push_back(a.substr(from, dot == std::string::npos ? std::string::npos : dot - from));
        if (dot == std::string::npos) break;
        from = dot + 1;
    }
    int value = 0;
    if (parts.size() >= 3) {
        auto number = [](const std::string& s) {
            try {
                // Reads leading digits, so "3b" gives 3; text without a number, or a number too
                // large for an int, throws and becomes 0.
                return std::stoi(s);
            } catch (...) {
                return 0;
            }
        };
        // "1.2.3" becomes 10203. Fewer than three parts give 0 and parts after the third are
        // ignored. Results sort like versions as long as the second and third parts stay between 0
        // and 99.
        value = number(parts[0]) * 10000 + number(parts[1]) * 100 + number(parts[2]);
    }
    engine::Log::Info("version " + a + " : " + std::to_string(value));
    return value;
}

std::string GameServiceManager::Description(const UserData& user) {
    // The stored indices start at 0, with -1 for nothing cleared, so adding 1 shows 0 for a new
    // player and 5 for index 4.
    return Localization::Get("campaignMode") + " : " + std::to_string(user._clearedCampaignIndex + 1) +
           " \n" + Localization::Get("stageMode") + " : " + std::to_string(user._clearedStageIndex + 1);
}

int64_t GameServiceManager::PlayedTimeMs(const UserData& user) {
    // Both dates count days, with the time of day as a fraction, so the difference is the time
    // since the first login, not time spent playing.
    const double days = Utility::ToOADate(Utility::Now()) - user._firstLoginDate;
    // A first login in the future or a date that is not a number gives 0 instead of a negative or
    // undefined result.
    if (!std::isfinite(days) || days <= 0) return 0;
    // A day has 86400000 milliseconds, so 1.5 days give 129600000.
    return static_cast<int64_t>(days * 86400000.0);
}

bool GameServiceManager::IsSoundProgress(const UserData& user) {
    // Tested first because the balances below are read through the wallet.
    if (!user._wallet) return false;
    // Both attendance lists must have exactly one entry per attendance day; a shorter or longer
    // list is refused.
    if (user._attRewardGetFlag.size() != UserData::kAttendanceDays ||
        user._attRewardFlag.size() != UserData::kAttendanceDays)
        return false;
    // -1 is the lowest index accepted and stands for none yet.
    for (int index : {user._recentPlayingCampaignIndex, user._clearedCampaignIndex, user._recentStageIndex,
                      user._clearedStageIndex})
        if (index < -1) return false;
    for (double balance :
         {user._wallet->_coin.Value(), user._wallet->_gem.Value(), user._wallet->_mileage.Value()})
        if (!std::isfinite(balance)) return false;
    return std::isfinite(user._recentDate.Value()) && std::isfinite(user._firstLoginDate);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::GameServiceManager) {
    type.BaseType<ModelOnScene<>>();
}
