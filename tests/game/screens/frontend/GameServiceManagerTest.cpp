// The game-services wrapper over the local platform: achievements for chapters
// cleared, the own best score, the cloud save's description and played time, a
// cloud load that replaces the progress (and one whose values are out of range,
// which changes nothing), the sign-in notice, sign-out, and the analytics start.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/services/Analytics.h"
#include "engine/services/GameServices.h"
#include "engine/testing/ResourceFolder.h"
#include "framework/ui/ToasterMessage.h"
#include "framework/ui/ToasterMessageWithImageText.h"
#include "game/data/PrefServices.h"
#include "game/screens/frontend/GameServiceManager.h"
#include "tests/game/SavingFixture.h"

using namespace gametest;
using QXPackage::FileManager;

namespace {

// Runs the game-services wrapper against a real core, toaster and save folder, and reads the
// outcome back from the local services, the queued notices, the log and the file on disk. A test
// normally calls Started first so that the manager has signed in, makes its request, steps the
// harness so the answer can arrive, and calls FinishSaves before it reads the save file. The user
// data, the service ids and the analytics handle are shared by the whole process. For that reason
// TearDown resets the handle and, through ServicesAccess, the ids.
struct ServicesAccess : PrefServices {
    static void Clear() { SetInstance(nullptr); }
};

class Services : public SavingFixture {
protected:
    void SetUp() override {
        SavingFixture::SetUp();
        resources = std::make_unique<engine::testing::ResourceFolder>();
        // A minimal toast template. The label field names the child that carries the Text, so the
        // toaster can build real messages and Toasts can read their wording.
        resources->Write("UI/Toast.json", R"({"type": "engine.Template", "root": {"name": "Toast",
            "components": [{"type": "QXPackage.ToasterMessageWithImageText", "fields": {"label": "Label"}}],
            "children": [{"name": "Label", "components": [{"type": "engine.Text"}]}]}})");
        auto* root = engine::SceneObject::Create("[Toaster]");
        toaster = root->AddComponent<QXPackage::ToasterMessage>();
        toaster->storeAnchor = engine::SceneObject::Create("store", root->transform())->transform();
        toaster->displayAnchor = engine::SceneObject::Create("display", root->transform())->transform();
        toaster->_template = "UI/Toast";

        // The cache is static and would outlive an earlier test, so it is emptied before the core
        // initialises.
        FileManager::fileCache.clear();
        core = std::make_shared<GameCoreState>();
        core->Init();
        // Adding the component does not sign in yet. A test can therefore still change how sign-in
        // behaves before it steps the first frame.
        manager = engine::SceneObject::Create("[GameServiceManager]")->AddComponent<GameServiceManager>();
    }
    void TearDown() override {
        // The analytics check ends on a worker. Waiting first keeps a late result from setting the
        // handle again after the next line has cleared it.
        engine::Analytics::WaitForChecks();
        GameServiceManager::SetApp(nullptr);
        ServicesAccess::Clear();
        SavingFixture::TearDown();
    }
    // The first frame starts the manager: it signs in.
    void Started() {
        h.Step();
        ASSERT_TRUE(engine::GameServices::IsAuthenticated());
    }
    // Lists the notice on screen first and the waiting ones after it, so back() is the last in the
    // queue.
    std::vector<std::string> Toasts() const {
        std::vector<std::string> out;
        for (auto* t : toaster->Waiting()) out.push_back(t->text());
        if (auto* shown = toaster->OnScreen()) out.insert(out.begin(), shown->text());
        return out;
    }
    // Asks the service itself and not the manager's _achieveList. The callback fills a local by
    // reference, so the step has to come before the return.
    std::set<std::string> Completed() {
        std::set<std::string> out;
        engine::GameServices::LoadAchievements([&](std::vector<engine::Achievement> list) {
            for (auto& a : list)
                if (a.completed) out.insert(a.id);
        });
        h.Step();
        return out;
    }
    // Alternates between waiting for the worker and stepping a frame, so a save that one frame
    // hands over is waited for in the next round.
    void FinishSaves() {
        for (int i = 0; i < 3; ++i) {
            core->WaitForSaveWorker();
            h.Step();
        }
    }

    std::unique_ptr<engine::testing::ResourceFolder> resources;
    QXPackage::ToasterMessage* toaster = nullptr;
    std::shared_ptr<GameCoreState> core;
    GameServiceManager* manager = nullptr;
};

TEST_F(Services, TheAchievementButtonReportsTheCountsOfChaptersCleared) {
    auto ids = std::make_shared<PrefServices>();
    ids->achievementClear1 = "a1";
    ids->achievementClear5 = "a5";
    ids->achievementClear10 = "a10";
    ids->achievementClear15 = "a15";
    ids->achievementClear20 = "a20";
    // The ids are filled in before Init and before the first frame, so they are in place when the
    // manager starts.
    ids->Init();
    struct Case {
        int clearedIndex;
        std::set<std::string> reported;
    };
    // The index counts from 0, so index n means n + 1 chapters. Index 11 is 12 chapters, which
    // reaches the marks at 1, 5 and 10 but not 15, and -1 means nothing is cleared.
    const std::vector<Case> cases = {
        {-1, {}},
        {0, {"a1"}},
        {11, {"a1", "a5", "a10"}},
        {25, {"a1", "a5", "a10", "a15", "a20"}},
    };
    Started();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clearedIndex);
        // The expected sets grow from row to row, so leftovers would hide a report that never
        // came. Both the stored file and the manager's list are emptied.
        std::filesystem::remove(engine::GameServices::Folder() / "achievements.json");
        manager->_achieveList.clear();
        UserData::Instance->_clearedCampaignIndex = c.clearedIndex;
        manager->AllAchievementUpdate();
        h.Step();
        EXPECT_EQ(Completed(), c.reported);
    }
    // Known as completed after the check at sign-in: not reported again.
    manager->CheckAchievement();
    h.Step();
    // The last row left a20 completed in the service, and the check has read it back into the
    // manager's list.
    EXPECT_TRUE(manager->IsUnlockAchievement("a20"));
    EXPECT_FALSE(manager->IsUnlockAchievement("unknown"));
    EXPECT_EQ(manager->_achieveList.count("unknown"), 1u) << "an unknown id is added as not completed";
}

TEST_F(Services, AScoreBelowTheLoadedOwnScoreIsNotReported) {
    Started();
    manager->_score = 500;
    std::optional<bool> answer;
    const std::string board = PrefServices::Current().leaderboardId;
    manager->ReportScore(499, board, [&](bool ok) { answer = ok; });
    // No frame is stepped before this line, so the refusal must come from inside the call.
    EXPECT_EQ(answer, std::optional<bool>(false));
    // A score equal to the loaded one is still sent; 499 against 500 is refused, 500 against 500
    // is not.
    manager->ReportScore(500, board, [&](bool ok) { answer = ok; });
    h.Step();
    EXPECT_EQ(answer, std::optional<bool>(true));
    // Zeroing the field proves that the 500 below is fetched from the leaderboard and not left
    // over from above.
    manager->_score = 0;
    manager->CheckLeaderboard();
    h.Step();
    EXPECT_EQ(manager->_score, 500);
    EXPECT_TRUE(h.log.Contains("Player ID: local-player, Score: 500"));
}

TEST_F(Services, ACloudSaveDescribesTheProgressAndALoadBringsItBack) {
    Started();
    auto user = UserData::Instance;
    user->_firstLoginDate = kToday - 2.5;  // two and a half days ago
    user->_wallet->_coin.SetValue(1234);
    user->_wallet->_gem.SetValue(56);
    manager->ForceCloudSave(false);
    h.Step(3);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"saveSuccess"});
    auto versions = engine::GameServices::Versions("userData");
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_EQ(versions[0].description, "campaignMode : 0 \nstageMode : 0") << "nothing cleared yet";
    // The played time is the span since the first login, in milliseconds: 2.5 days are 216,000,000
    // and 14.5 hours are 52,200,000, together 268,200,000, with one second of tolerance.
    EXPECT_NEAR(versions[0].totalTimePlayedMs, 2.5 * 86400000.0 + 14.5 * 3600000.0, 1000.0);

    // Spend, then load the cloud copy through the picker.
    FinishSaves();
    // The local balance now differs from the cloud copy, so 1234 after the load can only come from
    // the cloud.
    user->_wallet->_coin.SetValue(1);
    // Takes the player's place in the picker and answers at once with the one saved version.
    engine::GameServices::SetPickerPresenter(
        [](const engine::SavedGamePickerRequest& r, engine::SavedGamePickerAnswer answer) {
            ASSERT_EQ(r.games.size(), 1u);
            EXPECT_EQ(r.title, "Select saved game to load");
            EXPECT_FALSE(r.allowCreate);
            answer(engine::SelectUIStatus::SavedGameSelected, r.games[0]);
        });
    manager->CloudLoad();
    h.Step(4);
    // A load installs a new UserData object. The local pointer keeps the old one alive, so the two
    // addresses can be compared.
    ASSERT_NE(UserData::Instance, user);
    EXPECT_EQ(UserData::Instance->_wallet->_coin.Value(), 1234);
    // Spending 50 of the loaded 56 gems must leave 6, which fails if the wallet still points at
    // the replaced progress.
    EXPECT_TRUE(
        QXPackage::Wallet::Instance->ConsumeCredit({QXPackage::Cost(QXPackage::CostType::CashPoint, 50)}));
    EXPECT_EQ(UserData::Instance->_wallet->_gem.Value(), 6) << "the wallet spends the loaded balances";
    FinishSaves();
    auto onDevice = FileManager::ReadFileDataFromPath(SaveDir() / "userData.bytes");
    ASSERT_TRUE(onDevice);
    EXPECT_EQ(onDevice->fileBody.As<UserData>()->_wallet->_coin.Value(), 1234);
    EXPECT_EQ(Toasts().back(), "loadSuccess");
}

TEST_F(Services, ALoadedProgressWithValuesOutOfRangeChangesNothing) {
    Started();
    struct Case {
        const char* what;
        std::function<void(UserData&)> damage;
    };
    // Each row damages one field of a freshly initialised save, so a refusal can be traced to that
    // field. The attendance lists hold 14 entries: one removed gives 13, one added gives 15.
    const std::vector<Case> cases = {
        {"13 attendance days", [](UserData& u) { u._attRewardGetFlag.pop_back(); }},
        {"15 attendance marks", [](UserData& u) { u._attRewardFlag.push_back(true); }},
        {"chapter index -2", [](UserData& u) { u._clearedCampaignIndex = -2; }},
        {"stage index -7", [](UserData& u) { u._recentStageIndex = -7; }},
        {"coins not a number", [](UserData& u) { u._wallet->_coin.SetValue(std::nan("")); }},
        {"gems infinite", [](UserData& u) { u._wallet->_gem.SetValue(INFINITY); }},
    };
    auto live = UserData::Instance;
    live->_wallet->_coin.SetValue(77);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto bad = std::make_shared<UserData>();
        // Init runs while the new object is the current instance. The live one is put back before
        // any damage is done, so the comparisons below have their reference.
        UserData::Instance = bad;
        bad->Init();
        UserData::Instance = live;
        c.damage(*bad);
        EXPECT_FALSE(GameServiceManager::IsSoundProgress(*bad));
        // Enters at the load callback with a success status and readable bytes, so the refusal has
        // to come from the value check.
        manager->OnSavedGameLoaded(engine::SavedGameRequestStatus::Success, FileManager::ToByteArray(bad));
        EXPECT_EQ(UserData::Instance, live);
        EXPECT_EQ(core->_userData, live);
        EXPECT_EQ(live->_wallet->_coin.Value(), 77);
        // No frame passes between rows, so the first notice is still queued, and later rows must
        // not add a second one.
        EXPECT_EQ(Toasts(), std::vector<std::string>{"loadFailed"});
        EXPECT_TRUE(
            h.log.Contains("cloud load: the saved game holds values out of range; nothing is replaced"));
        // Without this the message of one row would satisfy the check of the next.
        h.log.Clear();
    }
    manager->OnSavedGameLoaded(engine::SavedGameRequestStatus::InternalError, {});
    EXPECT_EQ(UserData::Instance, live);
}

TEST_F(Services, EveryCloudOperationAsksToSignInFirst) {
    // Has to be set before the first frame, because that is when the manager signs in; hence no
    // call to Started here.
    engine::GameServices::SetSignInFails(true);
    h.Step(2);
    ASSERT_FALSE(engine::GameServices::IsAuthenticated());
    EXPECT_TRUE(h.log.Contains("game services sign-in: failed"));
    bool picked = false;
    engine::GameServices::SetPickerPresenter(
        [&](const engine::SavedGamePickerRequest&, engine::SavedGamePickerAnswer) { picked = true; });
    manager->CloudSave();
    EXPECT_EQ(Toasts(), std::vector<std::string>{"needSignIn"});
    manager->CloudLoad();
    manager->ForceCloudSave(true);
    manager->ForceCloudSave(false);
    h.Step(2);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"needSignIn"}) << "the same notice is not queued twice";
    EXPECT_FALSE(picked);
    EXPECT_TRUE(engine::GameServices::Versions("userData").empty());
}

TEST_F(Services, SignOutSavesAtOnceAndSaysSo) {
    Started();
    UserData::Instance->_wallet->_coin.SetValue(321);
    bool answered = false;
    manager->SignOut([&](bool ok) { answered = ok; });
    // The answer, the signed-out state and the notice are all checked without stepping a frame.
    // Only the file needs FinishSaves.
    EXPECT_TRUE(answered);
    EXPECT_FALSE(engine::GameServices::IsAuthenticated());
    EXPECT_EQ(Toasts(), std::vector<std::string>{"logout"});
    FinishSaves();
    auto onDevice = FileManager::ReadFileDataFromPath(SaveDir() / "userData.bytes");
    ASSERT_TRUE(onDevice);
    EXPECT_EQ(onDevice->fileBody.As<UserData>()->_wallet->_coin.Value(), 321);
}

TEST_F(Services, TheAnalyticsHandleIsSetFromTheWorkerOnlyWhenAvailable) {
    for (auto status : {engine::DependencyStatus::UnavailableDisabled, engine::DependencyStatus::Available}) {
        SCOPED_TRACE(engine::ToString(status));
        // The handle and the collection flag are static, so both are put back before each status;
        // otherwise one pass could lend its result to the next.
        GameServiceManager::SetApp(nullptr);
        engine::Analytics::SetAnalyticsCollectionEnabled(false);
        engine::Analytics::SetDependencyStatus(status);
        GameServiceManager::StartAnalytics();
        engine::Analytics::WaitForChecks();
        const bool available = status == engine::DependencyStatus::Available;
        EXPECT_EQ(GameServiceManager::app() != nullptr, available);
        EXPECT_EQ(engine::Analytics::collectionEnabled(), available);
    }
    EXPECT_TRUE(h.log.Contains("Could not resolve all analytics dependencies: UnavailableDisabled"));
    GameServiceManager::SetApp(nullptr);
}

TEST_F(Services, VersionTextsNeedThreeParts) {
    struct Case {
        const char* text;
        int value;
    };
    for (const Case& c : std::vector<Case>{{"1.2.3", 10203}, {"2.10.7.9", 21007}, {"1.2", 0}, {"", 0}})
        EXPECT_EQ(GameServiceManager::VersionParse(c.text), c.value) << c.text;
}

}  // namespace
