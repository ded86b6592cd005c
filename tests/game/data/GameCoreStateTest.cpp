// Loading and background saving of the progress: the start-up read chain with
// its log lines, first-run defaults, the guards in their order, the worker
// thread and its completion, the snapshot a save writes, failed saves, the
// replacement of the progress by a cloud load, round trips of a whole progress
// through the file and the cloud blob, and an older save file that still reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/services/Base64.h"
#include "game/screens/frontend/GameServiceManager.h"
#include "tests/game/SavingFixture.h"

using namespace gametest;
using QXPackage::FileData;
using QXPackage::FileManager;

namespace {

namespace fs = std::filesystem;

// Built from the path of this source file: two parents up from
// tests/game/data/GameCoreStateTest.cpp is tests/game, so the fixtures are read from the source
// tree and not from the save folder of the test.
const fs::path kFixtures = fs::path(__FILE__).parent_path().parent_path() / "fixtures";

// Each test places save files on disk, starts the core with Start() and reads the outcome from
// UserData::Instance, the log and the files. The coin balance serves as the mark that tells which
// record was loaded or written.
class CoreState : public SavingFixture {
protected:
    fs::path Main() const { return SaveDir() / "userData.bytes"; }
    fs::path Backup() const { return SaveDir() / "userData_backup.bytes"; }

    // A record as a file holds it: through its first run, with a mark to tell it apart.
    std::shared_ptr<UserData> Record(double coins) {
        // UserData::Instance points at the new record while its Init runs and is put back
        // afterwards, so a record can be made in the middle of a test without replacing the
        // running progress. The coins are set after Init, so the mark is what ends up in the file.
        auto record = std::make_shared<UserData>();
        auto previous = UserData::Instance;
        UserData::Instance = record;
        record->Init();
        UserData::Instance = previous;
        record->_wallet->_coin.SetValue(coins);
        return record;
    }
    // Wraps the record in the FileData envelope and writes it through the game's own encryption,
    // so the loader meets a real save file.
    void WriteFile(const fs::path& path, const std::shared_ptr<UserData>& record) {
        FileManager::EncryptAndSerialize(path, std::make_shared<FileData>(record));
    }
    void WriteDefault(const std::shared_ptr<UserData>& record) {
        fs::create_directories(h.dir() / "generated" / "data");
        WriteFile(h.dir() / "generated" / "data" / "userData.bytes", record);
    }
    // Imitates a start of the program. Both static caches of FileManager are emptied first;
    // otherwise a second start in the same test could be answered from memory instead of from the
    // disk.
    std::shared_ptr<GameCoreState> Start() {
        FileManager::fileCache.clear();
        FileManager::interalPathCache.clear();
        auto core = std::make_shared<GameCoreState>();
        core->Init();
        return core;
    }
    // Lets the worker end and its completion reach the main thread.
    void Finish(GameCoreState& core) {
        // The order matters: the worker has to end before the step, because only then is its
        // completion sure to be posted for the step to run.
        core.WaitForSaveWorker();
        h.Step();
    }
    // Answers -1 when the file is absent or does not read, which keeps that case apart from a
    // saved balance of 0.
    double FileCoins() {
        auto data = FileManager::ReadFileDataFromPath(Main());
        auto body = data ? data->fileBody.As<UserData>() : nullptr;
        return body ? body->_wallet->_coin.Value() : -1;
    }
    // The serialized form of a whole record, so that two records can be compared field for field
    // with a single equality.
    static std::vector<uint8_t> Blob(const std::shared_ptr<UserData>& record) {
        return FileManager::ToByteArray(record);
    }
};

// ---------------------------------------------------------------- start-up

TEST_F(CoreState, StartUpReadsTheMainFileThenTheBackupThenTheBuiltInDefault) {
    struct Case {
        const char* what;
        bool main, damagedMain, backup, builtIn;
        double coins;
        const char* source;
    };
    // The marks are 1 for the main file, 2 for the backup and 3 for the built-in default. In each
    // row the sources behind the expected one are present where possible, so reading in the wrong
    // order would give another number. The last row has a damaged main file and nothing behind it,
    // which leaves 0 coins.
    const std::vector<Case> cases = {
        {"main", true, false, true, true, 1, "userData was read from the main file"},
        {"damaged main", true, true, true, true, 2, "userData was read from the backup file"},
        {"first run", false, false, false, true, 3,
         "userData was read from the built-in default data/userData"},
        {"nothing", true, true, false, false, 0, "the game starts from the default progress"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All three sources are removed before each case, so a file of the previous one cannot
        // answer for a missing one.
        fs::remove(Main());
        fs::remove(Backup());
        fs::remove_all(h.dir() / "generated");
        // The damaged file is a short plain text that cannot be decrypted into a record. The cast
        // to void gives both arms of the conditional the same type.
        if (c.main)
            c.damagedMain ? (void)(std::ofstream(Main()) << "scratched") : WriteFile(Main(), Record(1));
        if (c.backup) WriteFile(Backup(), Record(2));
        if (c.builtIn) WriteDefault(Record(3));
        h.log.Clear();
        auto core = Start();
        ASSERT_TRUE(UserData::Instance);
        EXPECT_EQ(UserData::Instance, core->_userData);
        EXPECT_EQ(UserData::Instance->_wallet->_coin.Value(), c.coins);
        EXPECT_TRUE(h.log.Contains(c.source));
        EXPECT_EQ(UserData::Instance->_spaceUnitAll.size(), 9u) << "initialised";
        // A save takes its data from this cache entry, so its body has to be the very object that
        // UserData::Instance points at, not an equal copy. Otherwise later changes would never
        // reach the file.
        auto cached = FileManager::fileCache.find("userData");
        ASSERT_NE(cached, FileManager::fileCache.end()) << "every outcome leaves an envelope to save";
        EXPECT_EQ(cached->second->fileBody.As<UserData>(), UserData::Instance);
        // Drops the core state of this case before the next one starts.
        CoreAccess::Clear();
    }
}

TEST_F(CoreState, WithNothingToReadTheFirstSaveWritesTheDefaultProgress) {
    auto core = Start();
    GameCoreState::ImmediatelySaveUserData();
    Finish(*core);
    EXPECT_TRUE(
        h.log.Contains("--------------------------save user data complete---------------------------------"));
    EXPECT_FALSE(h.log.Contains("!!!! (0) cache is not exist!"));
    ASSERT_TRUE(fs::exists(Main()));
    // 0 is the default balance; a missing file would have given -1.
    EXPECT_EQ(FileCoins(), 0);
}

TEST_F(CoreState, TheBuiltInDefaultOfTheBuildGivesAFirstRunOfItsOwnDay) {
    // Clears the test's own resource folder setting, so the default that the build generated is
    // the one found.
    engine::Paths::SetGeneratedResourceDir({});
    auto made = FileManager::ReadFileBodyFromResources<UserData>("userData");
    ASSERT_TRUE(made) << "the build makes data/userData";
    // The generated default carries no login day and no attendance flags. They are filled when the
    // game starts, so a first run gets the current day and not the day of the build.
    EXPECT_EQ(made->_firstLoginDate, 0);
    EXPECT_TRUE(made->_attRewardFlag.empty());
    EXPECT_EQ(made->_spaceUnitAll.size(), 9u);

    auto core = Start();
    EXPECT_TRUE(h.log.Contains("userData was read from the built-in default data/userData"));
    EXPECT_EQ(UserData::Instance->_firstLoginDate, kToday);
    EXPECT_EQ(UserData::Instance->_clearedCampaignIndex, -1);
    EXPECT_TRUE(UserData::Instance->_attRewardFlag[0]);
}

TEST_F(CoreState, AHostileMainFileIsSetAsideAndNeverCrashesTheGame) {
    WriteDefault(Record(3));
    std::string junk(4096, '\0');
    // The pattern is computed, not random, so each run meets the same bytes.
    for (size_t i = 0; i < junk.size(); ++i) junk[i] = char((i * 7919) % 251);
    std::ofstream(Main(), std::ios::binary) << junk;
    auto core = Start();
    EXPECT_EQ(UserData::Instance->_wallet->_coin.Value(), 3);
    EXPECT_TRUE(h.log.Contains("userData: the main file:"));
    GameCoreState::ImmediatelySaveUserData();
    Finish(*core);
    // The damaged file is kept under a new name and not overwritten: after the save there is one
    // set-aside file next to a fresh main file with the default's 3 coins.
    int aside = 0;
    for (auto& e : fs::directory_iterator(SaveDir()))
        if (e.path().filename().string().starts_with("userData_damaged_")) ++aside;
    EXPECT_EQ(aside, 1);
    EXPECT_EQ(FileCoins(), 3);
}

// ---------------------------------------------------------------- guards

TEST_F(CoreState, GuardsAreTestedInTheirOrderEachWithItsLine) {
    auto core = Start();
    int entered = 0;
    GameCoreState::onUserDataSaveEnter += QXPackage::QXListener<>(this, [&] { ++entered; });
    // The lambda given to inTutorial captures nothing, so it reaches the local flag through a
    // static pointer.
    bool tutorial = true;
    static bool* tutorialFlag = nullptr;
    tutorialFlag = &tutorial;
    GameCoreState::inTutorial = [] { return *tutorialFlag; };
    auto dayPass = QXPackage::DayPass::_dayPass;

    // All five guards are raised at once and then lifted one by one. The line logged at each step
    // therefore shows which of the remaining guards is tested first.
    core->_isUserDataChanged = false;
    core->_blockSaveUserData = true;
    core->_isInSaving = true;
    QXPackage::DayPass::_dayPass.reset();
    struct Step {
        std::function<void()> lift;
        const char* line;
    };
    const std::vector<Step> steps = {
        {[] {}, "저장 내용 없음"},
        {[&] { core->_isUserDataChanged = true; }, "저장 블럭!!"},
        {[&] { core->_blockSaveUserData = false; }, "is already in saving"},
        {[&] { core->_isInSaving = false; }, "no save : tutorial state"},
        {[&] { tutorial = false; }, "날짜 초기화 이전."},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.line);
        s.lift();
        h.log.Clear();
        GameCoreState::SaveUserData();
        // Exactly one line means that the first guard that refuses ends the call and the later
        // ones are not consulted.
        ASSERT_EQ(h.log.Lines().size(), 1u);
        EXPECT_EQ(h.log.Lines()[0].text, s.line);
        EXPECT_EQ(entered, 0);
        // The flag is false only in the first step, before the test raises it. A refusal by any
        // later guard leaves it set, so the change stays pending.
        EXPECT_EQ(core->_isUserDataChanged, std::string(s.line) != "저장 내용 없음") << "nothing changed";
    }
    // Restoring the day pass lifts the last guard, and the same call now starts a save.
    QXPackage::DayPass::_dayPass = dayPass;
    GameCoreState::SaveUserData();
    EXPECT_EQ(entered, 1);
    EXPECT_FALSE(core->_isUserDataChanged) << "cleared when the save starts";
    Finish(*core);
    EXPECT_TRUE(fs::exists(Main()));
}

TEST_F(CoreState, ForcedSavesStillMeetTheOtherGuards) {
    auto core = Start();
    // Right after a start nothing is marked changed, so a plain save has nothing to do.
    GameCoreState::SaveUserData();
    EXPECT_TRUE(h.log.Contains("저장 내용 없음"));
    EXPECT_FALSE(core->_isInSaving);

    GameCoreState::BlockSaveUserData();
    // A forced save marks the progress as changed itself and so passes the first guard, but the
    // block still stops it.
    GameCoreState::ImmediatelySaveUserData();
    EXPECT_TRUE(h.log.Contains("저장 블럭!!"));
    GameCoreState::UnblockSaveUserData();

    GameCoreState::inTutorial = [] { return true; };
    h.log.Clear();
    GameCoreState::ImmediatelySaveUserData();
    EXPECT_TRUE(h.log.Contains("no save : tutorial state"));
    EXPECT_TRUE(core->_isUserDataChanged) << "so the first save after the tutorial writes";
    GameCoreState::inTutorial = [] { return false; };
    // A plain save is enough here, because the refused forced save left its mark behind.
    GameCoreState::SaveUserData();
    EXPECT_TRUE(core->_isInSaving);

    h.log.Clear();
    GameCoreState::ImmediatelySaveUserData();  // the same frame
    EXPECT_TRUE(h.log.Contains("is already in saving"));
    Finish(*core);
    EXPECT_TRUE(fs::exists(Main()));
}

// ---------------------------------------------------------------- the worker

TEST_F(CoreState, TheWorkerWritesASnapshotAndPostsItsCompletionToTheMainThread) {
    auto core = Start();
    UserData::Instance->_wallet->_coin.SetValue(40);
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> exits;
    GameCoreState::onUserDataSaveExit +=
        QXPackage::QXListener<>(this, [&] { exits.push_back(std::this_thread::get_id()); });

    GameCoreState::ImmediatelySaveUserData();
    // The fixture's clock stands at half past two in the afternoon, which is 14.5 / 24 of a day
    // added to the day number.
    EXPECT_EQ(UserData::Instance->_saveTime, kToday + 14.5 / 24) << "the moment the save began";
    // The clock and the coins both move on after the save has begun. The file must still hold 40,
    // which shows that the data was copied when the save was requested and not when the worker
    // wrote it.
    engine::WallClock::SetProvider([] { return engine::DateTime::FromCivil(2026, 5, 10, 15, 0, 0); });
    UserData::Instance->_wallet->_coin.SetValue(41);  // the game goes on meanwhile
    core->WaitForSaveWorker();
    // The worker is done at this point, but the exit event has not fired; it is only posted and
    // runs in the next step, on the main thread.
    EXPECT_FALSE(core->_isInSaving);
    EXPECT_TRUE(exits.empty()) << "the completion waits for the main thread";
    h.Step();
    EXPECT_EQ(exits, std::vector<std::thread::id>{mainThread});
    EXPECT_TRUE(core->lastSaveSucceeded());
    EXPECT_EQ(FileCoins(), 40);
    // The intermediate copy is gone once the save has succeeded.
    EXPECT_FALSE(fs::exists(SaveDir() / "userData_copy.bytes"));
}

TEST_F(CoreState, TheQuitWaitsForASaveInFlightBeforeAnythingIsTornDown) {
    // The stop of the program: its quit waits, then what the worker posted back.
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        auto core = Start();
        // Every round has its own balance, from 100 to 139, so a file left by the previous round
        // cannot pass for this one. The repeats let the worker finish at different moments
        // relative to the quit.
        UserData::Instance->_wallet->_coin.SetValue(100 + round);
        h.log.Clear();
        GameCoreState::ImmediatelySaveUserData();
        // The waits come first, because the completion exists only after the worker has ended;
        // RunPosted then delivers it while the core is still alive.
        engine::Application::RunQuitWaits();
        EXPECT_FALSE(core->_isInSaving) << "the worker has ended when the waits return";
        engine::Runtime::RunPosted();
        EXPECT_TRUE(core->lastSaveSucceeded());
        EXPECT_TRUE(h.log.Contains("save user data complete"));
        EXPECT_EQ(h.log.Count(engine::LogLevel::Error), 0);
        EXPECT_FALSE(fs::exists(SaveDir() / "userData_copy.bytes")) << "no stray copy";
        // Counted before the core is released, so a log line written during the teardown would
        // show as a difference.
        const size_t linesAtStop = h.log.Lines().size();
        core.reset();  // what the teardown after the stop does
        CoreAccess::Clear();
        EXPECT_EQ(h.log.Lines().size(), linesAtStop) << "nothing is logged after the stop";
        EXPECT_EQ(FileCoins(), 100 + round);
    }
}

TEST_F(CoreState, AFailedSaveKeepsTheProgressMarkedChangedAndTheNextSaveWritesIt) {
    auto core = Start();
    UserData::Instance->_wallet->_coin.SetValue(9);
    // The hook lets each write step pass except MainReplaced, where its false answer stops the
    // save, so no main file appears.
    FileManager::stopHook = [](FileManager::WriteStep s) {
        return s != FileManager::WriteStep::MainReplaced;
    };
    GameCoreState::ImmediatelySaveUserData();
    Finish(*core);
    EXPECT_FALSE(core->lastSaveSucceeded());
    EXPECT_TRUE(core->_isUserDataChanged);
    EXPECT_FALSE(h.log.Contains("save user data complete"));
    EXPECT_TRUE(h.log.Contains("the progress was not saved; it stays marked changed"));
    EXPECT_FALSE(fs::exists(Main()));

    FileManager::stopHook = nullptr;
    // A plain save does not set the changed mark itself. That it writes at all proves the failed
    // save put the mark back.
    GameCoreState::SaveUserData();  // no new change, but the failed one is still pending
    Finish(*core);
    EXPECT_TRUE(core->lastSaveSucceeded());
    EXPECT_EQ(FileCoins(), 9);
}

// ---------------------------------------------------------------- replacing the progress

TEST_F(CoreState, ACloudLoadReplacesTheProgressRebindsItsServicesAndWaitsForARunningSave) {
    auto core = Start();
    auto cloud = Record(777);
    cloud->_clearedStageIndex = 12;
    // The blob is made before the running save starts, from a record that shares nothing with the
    // current progress: 777 coins against 5, and stage 12.
    auto blob = Blob(cloud);
    UserData::Instance->_wallet->_coin.SetValue(5);
    GameCoreState::ImmediatelySaveUserData();
    ASSERT_TRUE(core->_isInSaving);

    auto* services = engine::SceneObject::Create("[GameServiceManager]")->AddComponent<GameServiceManager>();
    services->OnSavedGameLoaded(engine::SavedGameRequestStatus::Success, blob);
    // The load replaces the record at once, but its own save cannot start while the worker is busy
    // and is put off until then.
    EXPECT_TRUE(h.log.Contains("a save is running; the replaced progress is written when it ends"));
    ASSERT_EQ(UserData::Instance->_clearedStageIndex, 12);
    EXPECT_EQ(core->_userData, UserData::Instance);
    // Goes through the static wallet and not the record. The sum 777 + 3 = 780 in the new record
    // shows that the service no longer points at the old one.
    QXPackage::Wallet::Instance->AddCredit(QXPackage::CostType::Point, 3);
    EXPECT_EQ(UserData::Instance->_wallet->_coin.Value(), 780) << "the wallet writes the new record";
    // The cast yields the address of the IDayPass part of the record, so this compares identity
    // and not content.
    EXPECT_EQ(QXPackage::DayPass::_dayPass.get(),
              static_cast<QXPackage::IDayPass*>(UserData::Instance.get()));

    // The first call ends the save of the old record, and its completion starts the next save; the
    // second call waits for that one. The file then holds 780, because the credit was added before
    // the second save began.
    Finish(*core);  // the first save ends and the replaced progress is saved next
    Finish(*core);
    EXPECT_EQ(FileCoins(), 780);

    // Fifty bytes of value 3 are no valid blob. The load logs the error and keeps the current
    // record.
    services->OnSavedGameLoaded(engine::SavedGameRequestStatus::Success, std::vector<uint8_t>(50, 3));
    EXPECT_TRUE(h.log.Contains("cloud load: "));
    EXPECT_EQ(UserData::Instance->_clearedStageIndex, 12) << "a blob that does not read changes nothing";
}

// ---------------------------------------------------------------- round trips and old files

std::shared_ptr<UserData> LateGame(SavingFixture& f, std::shared_ptr<UserData> user) {
    (void)f;
    user->_wallet->_gem.SetValue(55);
    user->_flag.push_back({"raKey", 1});
    user->_email = "pilot@example.com";
    user->_rewardAdsGemCount = 2;
    user->_attRewardGetFlag[3] = true;
    user->_writeStroy = user->_writeStage = true;
    // Fills both game modes. The static mode is switched in each pass because NewPlayData and
    // SettingEquipment are not told the mode, and it is set back to 0 at the end.
    for (int mode : {0, 1}) {
        GameController::_gameMode = mode;
        auto game = user->NewPlayData(mode == 0 ? "campaign04" : "stage_07");
        // Gives index 3 in mode 0 and 4 in mode 1, so a mix-up of the two modes would show after
        // reading back.
        game->_stageIndex = 3 + mode;
        game->_player.push_back(std::make_shared<UserState>(TeamType::None, 0));
        game->_player.push_back(std::make_shared<UserState>(TeamType::Nakar, 1));
        game->_player[0]->_star.SetValue(123 + mode);
        game->_player[0]->_learnedTech = {TechType::Rock_0, TechType::Gas_a2};
        user->SettingEquipment();
        // Thirty cells fill a grid of 6 by 5: i = 7 lands on (1, 1). The team runs through -1, 0
        // and 1 in turn, so unowned cells are saved as well.
        for (int i = 0; i < 30; ++i) {
            auto cell = std::make_shared<GridData>(Point(i % 6, i / 6), 10 + i);
            cell->_teamID = i % 3 - 1;
            cell->_foundTeams = {0, 1};
            user->SetGridInfo(cell->_grid, mode, cell);
        }
        auto planet = user->CreatePlanetData(GridType::Planet, Point(1, 1), mode);
        planet->_orbitalRegion = {Point(1, 2), Point(2, 1)};
        user->CreateSpaceShipData(ShipType::Fighter, 0, mode);
        user->CreateSpaceShipData(ShipType::Cruiser, 1, mode);
    }
    GameController::_gameMode = 0;
    return user;
}

TEST_F(CoreState, AWholeProgressComesBackFromTheFileAndFromTheCloudBlob) {
    auto core = Start();
    LateGame(*this, UserData::Instance);
    const auto before = Blob(UserData::Instance);
    GameCoreState::ImmediatelySaveUserData();
    Finish(*core);
    ASSERT_TRUE(core->lastSaveSucceeded());
    // Taken after the save, because the save changes the record by stamping its time; the blob
    // from before could not match the file.
    const auto saved = Blob(UserData::Instance);  // the save time is part of it

    // Both the core and the record are dropped, so the second start can get its data only from the
    // disk.
    CoreAccess::Clear();
    UserData::Instance.reset();
    auto restarted = Start();
    EXPECT_TRUE(h.log.Contains("userData was read from the main file"));
    EXPECT_EQ(Blob(UserData::Instance), saved);
    EXPECT_NE(saved, before) << "the save stamped its time";
    EXPECT_EQ(UserData::Instance->_email, "pilot@example.com");
    EXPECT_EQ(UserData::Instance->GetPlanetData(1, 1)->_orbitalRegion.size(), 2u);

    // The same bytes also survive the way without a file, as a cloud load would read them, and
    // serialize to an identical blob again.
    auto back = FileManager::ByteArrayToObject<UserData>(saved);
    EXPECT_EQ(Blob(back), saved);
    EXPECT_EQ(back->GetSavedStageIndex(1), 4);
}

TEST_F(CoreState, AnOlderSaveFileStillReadsAndInitFillsWhatItLacks) {
    std::ifstream in(kFixtures / "userData_older.b64");
    std::stringstream text;
    text << in.rdbuf();
    std::vector<uint8_t> bytes;
    // Has to hold before anything else is checked; otherwise the start would read a broken file
    // and fall back to another source.
    ASSERT_TRUE(engine::Base64::Decode(text.str(), bytes));
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the start reads it.
    std::ofstream(Main(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));

    auto core = Start();
    EXPECT_TRUE(h.log.Contains("userData was read from the main file"));
    auto& u = *UserData::Instance;
    // What the file holds.
    EXPECT_EQ(u._wallet->_coin.Value(), 1250);
    EXPECT_EQ(u._wallet->_gem.Value(), 35);
    EXPECT_EQ(u._flag.size(), 2u);
    // A stored login day is kept, unlike the 0 of a first run, which becomes the current day.
    EXPECT_EQ(u._firstLoginDate, 46130);
    EXPECT_EQ(u._recentDate.Value(), 46140.5);
    EXPECT_EQ(u._spaceUnitAll.size(), 9u);
    EXPECT_EQ(u.GetSpaceship(ShipType::Warden, 1)->_level, 3);
    EXPECT_TRUE(u.GetSpaceship(ShipType::Warden, 1)->_moduleList.empty());
    EXPECT_EQ(u._recentPlayingCampaignIndex, 2);
    EXPECT_EQ(u._clearedCampaignIndex, 1);
    EXPECT_TRUE(u.HasSavedPlayData(0));
    EXPECT_EQ(u.GetSavedStageIndex(0), 2);
    EXPECT_EQ(u._playData->_turn.Value(), 7);
    EXPECT_EQ(u._playData->_player[0]->_star.Value(), 88);
    EXPECT_TRUE(u.IsLearned(TechType::Gas_0, 0, 0));
    EXPECT_EQ(u.GetGridInfo(Point(3, 3), 0)->_explorationType, 63);
    EXPECT_EQ(u.GetPlanetData(1, 0)->_resourcePerTurn, 12);
    EXPECT_EQ(u.GetSpaceShipData(1, 0)->_level, 3);
    // What it lacks reads as nothing and is filled by Init.
    EXPECT_EQ(u._attRewardFlag.size(), 14u);
    EXPECT_EQ(u._attRewardGetFlag.size(), 14u);
    EXPECT_EQ(u._clearedStageIndex, 0);
    EXPECT_EQ(u._email, "");
    EXPECT_EQ(u._rewardAdsGemCount, 0);
    // The stage record exists after Init, but it counts as no saved game: HasSavedPlayData(1)
    // stays false.
    ASSERT_TRUE(u._playStageData);
    EXPECT_EQ(u._playStageData->_gameID, "stage");
    EXPECT_FALSE(u.HasSavedPlayData(1));
    EXPECT_EQ(u._unitStageID, 0);

    GameCoreState::ImmediatelySaveUserData();
    Finish(*core);
    // The values read from the older form go through a full save and are read back from the new
    // file.
    EXPECT_EQ(FileCoins(), 1250) << "and saves in the present form";
}

}  // namespace
