// The owner of the player's progress for the life of the process: at start-up it
// reads the record from the save file "userData" (main file, backup, built-in
// default), makes it the live record and runs its first-run defaults; afterwards
// it writes it back on a worker thread whenever a save is asked for and allowed.
//
// A save passes five guards in this order, each refusing with its log line:
// nothing changed (unless forced), saving blocked, a save running, a tutorial
// running, the day pass without its store. The main thread then serialises the
// record (the worker never reads the live record), and one worker thread
// enciphers, writes, checks and replaces the file, and posts its completion back
// to the main thread. A save that fails leaves the record marked changed, so the
// next save tries again.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "framework/ModelStable.h"
#include "framework/QXAction.h"
#include "game/data/UserData.h"

namespace QXPackage {
struct FileData;
}

namespace QXPackage::Vorlane {

class GameCoreState : public ModelStable<GameCoreState> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.GameCoreState";
    // The save file's name.
    static constexpr const char* kFileName = "userData";

    std::shared_ptr<UserData> _userData;
    bool _isUserDataChanged = false;
    std::atomic<bool> _isInSaving{false};
    bool _blockSaveUserData = false;
    static inline QXAction<> onUserDataSaveEnter;
    // Raised on the main thread once a save's worker has finished, written or not.
    static inline QXAction<> onUserDataSaveExit;
    float _recentSaveTime = 0;
    std::thread _thread;
    int _quitWait = 0;  // the program's stop waits for a save in flight
    int32_t _testFirstLoginDay = 0;
    // The storage path of the two developer storage commands; empty, so they only log.
    std::string _storagePath;

    // The tutorial test of the fourth guard (tests put their own).
    static inline bool (*inTutorial)() = nullptr;

    GameCoreState();
    ~GameCoreState() override;
    GameCoreState(const GameCoreState&) = delete;
    GameCoreState& operator=(const GameCoreState&) = delete;

    // Start-up: reads the record, makes it live and initialises it.
    void Init() override;

    static void SaveUserData();
    // Marks the record changed, then saves as SaveUserData does.
    static void ImmediatelySaveUserData();
    static void BlockSaveUserData();
    static void UnblockSaveUserData();
    static void UserDataInit();
    void mSaveUserData(bool ignoreDataChangeFlag);

    // Replaces the progress (a cloud load): the new record becomes the live one,
    // is initialised (which binds the wallet, flag and day-pass services to it),
    // becomes the body of the cached envelope and is saved through the guards;
    // while a save runs it is written right after that save ends.
    bool ReplaceUserData(std::shared_ptr<UserData> record);

    // Whether the latest save that ended wrote the file.
    bool lastSaveSucceeded() const { return _lastSaveSucceeded; }
    // Waits until a running save's worker has ended (its completion still comes
    // with the next frame). For shutdown and tests.
    void WaitForSaveWorker();

    // ---- developer commands ----
    void TestFirstLoginChange();
    void UpdateDebugShipInspector();
    void CheckProduct();
    void SaveToResourcesStorage();
    void LoadFromResourcesStorage();
    void AddAllCost();
    void AddAllEnemyCost();
    void ResetAllCost();

    template <class V>
    void Fields(V& v) {
        v("_testFirstLoginDay", _testFirstLoginDay);
    }

private:
    // Fills the directory cache, serialises the record and starts the worker;
    // false when there is nothing to write.
    bool ActionSaveUserData();
    void SaveEnded(bool written);

    bool _lastSaveSucceeded = false;
    bool _saveAgain = false;
};

}  // namespace QXPackage::Vorlane
