/*
 * Owns the player's progress record, loads it at Init and writes it back on a worker thread. A
 * save passes the gates in mSaveUserData, is prepared on the calling thread by ActionSaveUserData,
 * written by the worker, and finished in SaveEnded through a task posted to the runtime.
 * _userData, UserData::Instance and the body in the file cache should stay one record, since the
 * rules change Instance while saves write the cache. The static methods forward to the loaded
 * owner and do nothing but log when there is none.
 */
#include "game/data/GameCoreState.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/DayPass.h"
#include "framework/FileManager.h"
#include "framework/Utility.h"
#include "framework/ui/TutorialManager.h"
#include "game/data/GameContext.h"

namespace QXPackage::Vorlane {
namespace {

bool InTutorial() {
    // When the inTutorial hook is set, its answer replaces the TutorialManager's.
    return GameCoreState::inTutorial ? GameCoreState::inTutorial() : TutorialManager::IsInTutorial();
}

GameCoreState* Live() {
    GameCoreState* state = ModelStable<GameCoreState>::Instance().get();
    if (!state) engine::Log::Error("GameCoreState: the progress owner is not loaded");
    return state;
}

std::shared_ptr<HexaPlayData> CurrentGame() {
    auto user = UserData::Instance;
    auto game = user ? user->GetPlayData() : nullptr;
    if (!game) engine::Log::Warning("GameCoreState: no game in progress");
    return game;
}

// Callers add in 64 bits and clamp here: 2147483000 + 999999 stops at 2147483647 instead of
// wrapping.
int32_t Clamped(int64_t value) {
    return int32_t(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void AddCost(UserState& side, int32_t star, int32_t gas) {
    side._star.SetValue(Clamped(int64_t(side._star.Value()) + star));
    side._gas.SetValue(Clamped(int64_t(side._gas.Value()) + gas));
}

}  // namespace

GameCoreState::GameCoreState() : _userData(std::make_shared<UserData>()) {
    // Quitting waits for a running write, so the process does not end in the middle of it.
    _quitWait = engine::Application::AddQuitWait([this] { WaitForSaveWorker(); });
}

GameCoreState::~GameCoreState() {
    // The quit hook holds this object's address and must go first. The join is needed too, because
    // destroying a std::thread that is still joinable terminates the program.
    engine::Application::RemoveQuitWait(_quitWait);
    WaitForSaveWorker();
}

void GameCoreState::WaitForSaveWorker() {
    if (_thread.joinable()) _thread.join();
}

void GameCoreState::Init() {
    _isInSaving = false;
    _recentSaveTime = 0;
    ModelStable<GameCoreState>::Init();
    auto record = FileManager::ReadFileBodyFromInternalPath<UserData>(kFileName, false);
    if (!record) {
        // No source read: the default progress goes into the cache, so that saves write it.
        engine::Log::Warning("no saved progress could be read; the game starts from the default progress");
        if (!_userData) _userData = std::make_shared<UserData>();
        record = _userData;
        // An entry already cached under this name keeps its envelope and only gets a new body;
        // otherwise a fresh envelope is inserted.
        if (auto it = FileManager::fileCache.find(kFileName);
            it != FileManager::fileCache.end() && it->second)
            it->second->fileBody = engine::Boxed::Of(record);
        else
            FileManager::InsertFileDataToCache(kFileName, std::make_shared<FileData>(record));
    }
    _userData = record;
    UserData::Instance = record;
    record->Init();
}

// ---------------------------------------------------------------- the scene graph's calls

void GameCoreState::SaveUserData() {
    if (GameCoreState* state = Live()) state->mSaveUserData(false);
}

void GameCoreState::ImmediatelySaveUserData() {
    GameCoreState* state = Live();
    if (!state) return;
    // Skips only the unchanged test. The block, tutorial and day gates still apply, and the write
    // still runs on the worker, so the data need not be on disk when this returns.
    state->_isUserDataChanged = true;
    SaveUserData();
}

void GameCoreState::BlockSaveUserData() {
    if (GameCoreState* state = Live()) state->_blockSaveUserData = true;
}

void GameCoreState::UnblockSaveUserData() {
    if (GameCoreState* state = Live()) state->_blockSaveUserData = false;
}

void GameCoreState::UserDataInit() {
    if (auto user = UserData::Instance) user->Init();
}

// ---------------------------------------------------------------- saving

void GameCoreState::mSaveUserData(bool ignoreDataChangeFlag) {
    // Each gate returns before the changed flag is cleared, so a refused save loses nothing and a
    // later call can still write it.
    if (!ignoreDataChangeFlag && !_isUserDataChanged) {
        engine::Log::Info("저장 내용 없음");
        return;
    }
    if (_blockSaveUserData) {
        engine::Log::Info("저장 블럭!!");
        return;
    }
    if (_isInSaving) {
        engine::Log::Info("is already in saving");
        return;
    }
    if (InTutorial()) {
        engine::Log::Info("no save : tutorial state");
        return;
    }
    if (!DayPass::_dayPass) {
        engine::Log::Info("날짜 초기화 이전.");
        return;
    }
    onUserDataSaveEnter.Raise();
    // Stamped before the write is prepared, so that the saved record carries its own save time.
    if (auto user = UserData::Instance) user->_saveTime = Utility::ToOADate(Utility::Now());
    const bool started = ActionSaveUserData();
    _recentSaveTime = engine::Time::realtimeSinceStartup();
    // Cleared before SaveEnded can run, because a failed save sets the flag again there. Clearing
    // it afterwards would hide the failure and the next save would find nothing to write.
    if (!ignoreDataChangeFlag) _isUserDataChanged = false;
    if (!started) SaveEnded(false);
}

bool GameCoreState::ActionSaveUserData() {
    FileManager::interalPathCache.clear();
    FileManager::interalPathCache = FileManager::internalPath();
    std::optional<FileManager::PreparedWrite> prepared = FileManager::PrepareCacheWrite(kFileName);
    // Nothing has started yet, so _isInSaving stays false and the caller reports the failure
    // through SaveEnded.
    if (!prepared) return false;
    std::shared_ptr<FileData> envelope;
    if (auto it = FileManager::fileCache.find(kFileName); it != FileManager::fileCache.end())
        envelope = it->second;

    // Assigning to a std::thread that is still joinable terminates the program, even when its work
    // is over.
    WaitForSaveWorker();  // the previous worker has ended its write; let its thread go
    _isInSaving = true;
    std::weak_ptr<GameCoreState> self = std::static_pointer_cast<GameCoreState>(shared_from_this());
    // The worker may use this because the destructor joins it. The posted task can outlive the
    // owner, so it holds a weak pointer and gives up when the owner is gone.
    _thread = std::thread([this, self, write = std::move(*prepared), envelope]() mutable {
        FileManager::WriteOutcome outcome = FileManager::WritePrepared(write, true);
        _isInSaving = false;
        // Cache bookkeeping, flags and events are left to the posted task, which keeps them off
        // the worker thread.
        engine::Runtime::Post([self, write = std::move(write), envelope, outcome] {
            auto state = self.lock();
            if (!state) return;
            FileManager::FinishPreparedWrite(write, outcome, envelope.get());
            state->SaveEnded(outcome.ok);
        });
    });
    return true;
}

void GameCoreState::SaveEnded(bool written) {
    _lastSaveSucceeded = written;
    if (written) {
        engine::Log::Info(
            "--------------------------save user data complete---------------------------------");
    } else {
        // Marked changed again so that the next ordinary save passes the first gate and retries.
        _isUserDataChanged = true;
        engine::Log::Error("the progress was not saved; it stays marked changed and the next save writes it");
    }
    onUserDataSaveExit.Raise();
    if (_saveAgain) {
        // Cleared before the call: a save that cannot start comes straight back to SaveEnded, and
        // a flag still set would recurse without end.
        _saveAgain = false;
        mSaveUserData(false);
    }
}

// Swaps in another progress record and asks for a save. False means only that the record was null;
// true does not promise that it was written, as a gate may refuse or the write may fail.
bool GameCoreState::ReplaceUserData(std::shared_ptr<UserData> record) {
    if (!record) return false;
    _userData = record;
    UserData::Instance = record;
    record->Init();
    // The cache must hold the new record before the save, which writes what is cached under
    // kFileName.
    if (auto it = FileManager::fileCache.find(kFileName); it != FileManager::fileCache.end() && it->second)
        it->second->fileBody = engine::Boxed::Of(record);
    else
        FileManager::InsertFileDataToCache(kFileName, std::make_shared<FileData>(record));
    _isUserDataChanged = true;
    if (_isInSaving) {
        engine::Log::Info("a save is running; the replaced progress is written when it ends");
        // The running write was prepared from the old record, so SaveEnded starts another one for
        // the new record.
        _saveAgain = true;
        return true;
    }
    mSaveUserData(false);
    return true;
}

// ---------------------------------------------------------------- developer commands

void GameCoreState::TestFirstLoginChange() {
    auto user = UserData::Instance;
    if (!user) return;
    // Counts from today's date without the time of day: a _testFirstLoginDay of -3 puts the first
    // login three days back.
    user->_firstLoginDate =
        Utility::ToOADate(Utility::GetOnlyDateAt(Utility::Now()).AddDays(_testFirstLoginDay));
}

void GameCoreState::UpdateDebugShipInspector() {
    if (auto user = UserData::Instance) user->UpdateDebugShipInspector();
}

void GameCoreState::CheckProduct() {
    engine::Log::Info("prod Vorlane");
}

void GameCoreState::SaveToResourcesStorage() {
    engine::Log::Info("저장!!! - " + _storagePath);
}

void GameCoreState::LoadFromResourcesStorage() {
    engine::Log::Info("읽어오기 : " + _storagePath);
}

void GameCoreState::AddAllCost() {
    auto game = CurrentGame();
    if (auto side = game ? game->GetTeam(0) : nullptr) AddCost(*side, 999999, 999999);
}

void GameCoreState::AddAllEnemyCost() {
    auto game = CurrentGame();
    if (!game) return;
    // Team 0 is the side AddAllCost pays, so the opponents start at 1; empty slots are skipped.
    for (size_t team = 1; team < game->_player.size(); ++team)
        if (auto& side = game->_player[team]) AddCost(*side, 999999, 999999);
}

void GameCoreState::ResetAllCost() {
    auto game = CurrentGame();
    if (auto side = game ? game->GetTeam(0) : nullptr) {
        side->_star.SetValue(0);
        side->_gas.SetValue(0);
    }
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::GameCoreState) {
    using QXPackage::Vorlane::GameCoreState;
    type.BaseType<QXPackage::ModelStable<>>();
    // Callers reach these methods by the quoted names, so a renamed C++ method must keep its
    // string.
    type.StaticMethod("SaveUserData", &GameCoreState::SaveUserData);
    type.StaticMethod("ImmediatelySaveUserData", &GameCoreState::ImmediatelySaveUserData);
    type.StaticMethod("BlockSaveUserData", &GameCoreState::BlockSaveUserData);
    type.StaticMethod("UnblockSaveUserData", &GameCoreState::UnblockSaveUserData);
    type.StaticMethod("UserDataInit", &GameCoreState::UserDataInit);
}
