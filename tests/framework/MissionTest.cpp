// Missions: the definition load and its list orders, step counting with the
// complete and stack-complete events, growing goals, rewards paid through the
// wallet and the flags, reward texts, and the service without a store.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FrameworkWorld.h"
#include "framework/Flag.h"
#include "framework/IWallet.h"
#include "framework/Localization.h"
#include "framework/Mission.h"
#include "framework/MissionSerialGuideEntity.h"
#include "framework/Wallet.h"

namespace {

using QXPackage::Cost;
using QXPackage::CostType;
using QXPackage::Mission;
using QXPackage::MissionEntity;
using QXPackage::MissionState;
using QXPackage::MissionType;

// Keeps the mission records in memory. Tests write to `dict` directly to put a mission at a given
// step and state without raising the events that lead there.
struct Store : QXPackage::IMission {
    engine::Dictionary<std::string, MissionState> dict;
    engine::Dictionary<std::string, MissionState>& MissionDict() override { return dict; }
};
// Holds the three balances the wallet works on. In these fixtures a reward of cost type 10 arrives
// in `coin` and one of type 20 in `gem`.
struct Balances : QXPackage::IWallet {
    QXPackage::ObservableDouble coin, gem, mileage;
    QXPackage::ObservableDouble& Point() override { return coin; }
    QXPackage::ObservableDouble& CashPoint() override { return gem; }
    QXPackage::ObservableDouble& Mileage() override { return mileage; }
};
struct Flags : QXPackage::IFlag {
    std::vector<QXPackage::FlagEntity> array;
    std::vector<QXPackage::FlagEntity>& FlagArray() override { return array; }
};

// Builds one definition object. `extra` is raw JSON for further fields, added after a comma only
// when it isn't empty: MissionJson("w1", 1, 1, "\"_listOrder\": 1") ends its fields with
// "completeStep": 1, "_listOrder": 1. Nothing is escaped, so an id must not contain quotes.
std::string MissionJson(const std::string& id, int type, int goal, const std::string& extra = "",
                        const std::string& cls = "QXPackage.MissionEntity") {
    return "{\"type\": \"" + cls + "\", \"name\": \"" + id + "\", \"fields\": {\"id\": \"" + id +
           "\", \"type\": " + std::to_string(type) + ", \"completeStep\": " + std::to_string(goal) +
           (extra.empty() ? "" : ", " + extra) + "}}";
}

class MissionTest : public ::testing::Test {
protected:
    // The order matters: the definitions are written before OnLoad reads them, and the store,
    // wallet and flags are in place before a test can pay a reward. The handlers are attached
    // last, so `events` holds just what the test causes.
    void SetUp() override {
        QXPackage::Localization::ResetState();
        w.WriteResource("Mission/a_loop.json", MissionJson("loop10", 3, 10,
                                                           "\"reward\": {\"goodCost\": [{\"_type\": 10, "
                                                           "\"_cost\": 5}], \"flagSetup\": [\"loopDone\"]}"));
        w.WriteResource(
            "Mission/b_daily.json",
            MissionJson("daily3", 0, 3, "\"reward\": {\"goodCost\": [{\"_type\": 20, \"_cost\": 10}]}"));
        // Written as 3, 1, 2, so that neither the file order nor its reverse would pass for a
        // sorted list.
        w.WriteResource("Mission/c_weekly.json", "[" + MissionJson("w3", 1, 1, "\"_listOrder\": 3") + ", " +
                                                     MissionJson("w1", 1, 1, "\"_listOrder\": 1") + ", " +
                                                     MissionJson("w2", 1, 1, "\"_listOrder\": 2") + "]");
        // Here the list orders contradict the file order on purpose: type 2 missions must stay as
        // loaded, o2 before o1. The `_noUse` entry must not be loaded at all.
        w.WriteResource("Mission/d_once.json", "[" + MissionJson("o2", 2, 1, "\"_listOrder\": 2") + ", " +
                                                   MissionJson("o1", 2, 1, "\"_listOrder\": 1") + ", " +
                                                   MissionJson("unused", 2, 1, "\"_noUse\": true") + "]");
        // Needs its own class name, since the growing goal belongs to the derived entity. The
        // `_openFlag` text covers both forms, a bare name and a name with a value.
        w.WriteResource(
            "Mission/e_serial.json",
            MissionJson("guide", 4, 5, "\"_multiplier\": 1, \"_adder\": 2, \"_openFlag\": \"open1,open2:3\"",
                        "QXPackage.MissionSerialGuideEntity"));
        // One mission for each kind of reward text, plus one without a reward. They have type 2 as
        // well, so adding one here also changes the expected Once list and the count of 5 in
        // SetStepAndResets.
        w.WriteResource("Mission/f_texts.json",
                        "[" + MissionJson("item", 2, 1, "\"reward\": {\"itemId\": [\"gem\"]}") + ", " +
                            MissionJson("flagged", 2, 1, "\"reward\": {\"flagSetup\": [\"badge\"]}") + ", " +
                            MissionJson("points", 2, 1, "\"reward\": {\"upgradePoit\": 3}") + ", " +
                            MissionJson("nothing", 2, 1) + "]");
        MissionEntity::OnLoad();
        store = std::make_shared<Store>();
        Mission::Init(store);
        balances = std::make_shared<Balances>();
        QXPackage::Wallet::Instance = std::make_shared<QXPackage::Wallet>(balances);
        flags = std::make_shared<Flags>();
        QXPackage::Flag::Instance = std::make_shared<QXPackage::Flag>(flags);
        Mission::OnComplete += {this, &MissionTest::Completed};
        Mission::OnStepChange += {this, &MissionTest::StepChanged};
        Mission::OnStackComplete += {this, &MissionTest::Stacked};
    }
    // The events, the store, the wallet and the flags are static and outlive the fixture. Each
    // handler must be removed with the same object and method pair it was added with, or a later
    // test would call into a destroyed fixture.
    void TearDown() override {
        Mission::OnComplete -= {this, &MissionTest::Completed};
        Mission::OnStepChange -= {this, &MissionTest::StepChanged};
        Mission::OnStackComplete -= {this, &MissionTest::Stacked};
        Mission::ResetStore();
        QXPackage::Wallet::Instance.reset();
        QXPackage::Flag::Instance.reset();
    }
    void Completed(MissionEntity* m) { events.push_back("complete " + m->id); }
    // This handler accepts a null mission and records "?" for it; the other two expect a mission.
    void StepChanged(MissionEntity* m) { events.push_back("step " + (m ? m->id : "?")); }
    void Stacked(MissionEntity* m) { events.push_back("stack " + m->id); }
    static std::vector<std::string> Ids(const MissionEntity::List& l) {
        std::vector<std::string> out;
        for (auto& m : l) out.push_back(m->id);
        return out;
    }

    // Declared first, so the world is built before the other members and destroyed after them.
    fwtest::FrameworkWorld w;
    std::shared_ptr<Store> store;
    std::shared_ptr<Balances> balances;
    std::shared_ptr<Flags> flags;
    // Shared by the three handlers in order of arrival, so a test can check the sequence and not
    // merely which events came.
    std::vector<std::string> events;
};

TEST_F(MissionTest, LoadSortsLoopDailyWeeklyByOrderAndKeepsLoadOrderOtherwise) {
    EXPECT_EQ(Ids(Mission::GetMissionList(MissionType::Weekly)),
              (std::vector<std::string>{"w1", "w2", "w3"}));
    EXPECT_EQ(Ids(Mission::GetMissionList(MissionType::Once)),
              (std::vector<std::string>{"o2", "o1", "item", "flagged", "points", "nothing"}));
    EXPECT_FALSE(MissionEntity::Find("unused"));
    // Asking for type None returns the loop mission alone, not every mission.
    EXPECT_EQ(Ids(Mission::GetMissionList(MissionType::None)), (std::vector<std::string>{"loop10"}));
    EXPECT_TRUE(w.h.log.Contains("mission Load---------------------"));
    EXPECT_TRUE(w.h.log.Contains("mission load end........"));
}

TEST_F(MissionTest, DailyMissionCompletesOnItsThirdStep) {
    EXPECT_FALSE(Mission::IncreaseStep("daily3", 1));
    EXPECT_FALSE(Mission::IncreaseStep("daily3", 1));
    // Drops what the first two steps recorded, so the comparison sees the third step alone.
    events.clear();
    EXPECT_TRUE(Mission::IncreaseStep("daily3", 1));
    EXPECT_EQ(events, (std::vector<std::string>{"step daily3", "complete daily3"}));
    EXPECT_EQ(Ids(MissionEntity::_CompleteDailyMission), (std::vector<std::string>{"daily3"}));
    // Counting goes on past the goal of 3, to 4, but the return value is true just for the step
    // that completes the mission.
    EXPECT_FALSE(Mission::IncreaseStep("daily3", 1));
    EXPECT_EQ(Mission::GetCurrentStep("daily3"), 4);
    // State 1 means completed with the reward still to be taken.
    EXPECT_EQ(Mission::GetMissionState("daily3"), 1);
    EXPECT_TRUE(Mission::IsCompleted("daily3"));
    EXPECT_EQ(Mission::CountCompleteMissionCount(MissionType::None), 1);
}

TEST_F(MissionTest, LoopMissionRaisesStackCompleteWhenItCrossesAGoal) {
    EXPECT_TRUE(Mission::IncreaseStep("loop10", 25)) << "25 from 0 completes it";
    EXPECT_EQ(Mission::GetMissionState("loop10"), 1);

    // Seeded as already completed at one full goal. Going from 10 to 11 stays inside the second
    // stretch of ten, so just the step event comes.
    store->dict["loop10"] = MissionState(10, 1);
    events.clear();
    EXPECT_FALSE(Mission::IncreaseStep("loop10", 1));
    EXPECT_EQ(events, (std::vector<std::string>{"step loop10"}));
    // From 19 to 20 a second full goal is reached. The stack event comes before the step event,
    // whereas a first completion is reported after it, and the return value stays false because
    // the mission was completed before.
    store->dict["loop10"] = MissionState(19, 1);
    events.clear();
    EXPECT_FALSE(Mission::IncreaseStep("loop10", 1));
    EXPECT_EQ(events, (std::vector<std::string>{"stack loop10", "step loop10"}));
}

// Step 25 against a goal of 10 holds two whole goals, so 2 x 5 = 10 coins are paid and the
// remaining 5 steps earn nothing. Step 5 holds none: no coins and no flag, yet the call returns
// true and the reward counts as taken.
TEST_F(MissionTest, LoopRewardPaysOncePerWholeGoal) {
    struct Case {
        int step;
        double coins;
        bool flag;
    };
    for (const Case& c : std::vector<Case>{{25, 10, true}, {5, 0, false}}) {
        SCOPED_TRACE(c.step);
        // Balance, flags and record are all reset, so the second case can't pass or fail on what
        // the first one left behind.
        balances->coin.SetValue(0);
        flags->array.clear();
        store->dict["loop10"] = MissionState(c.step, 1);
        EXPECT_TRUE(Mission::GetMissionReward("loop10", 0));
        EXPECT_EQ(balances->coin.Value(), c.coins);
        EXPECT_EQ(QXPackage::Flag::Instance->GetFlag("loopDone"), c.flag ? 1 : 0);
        EXPECT_TRUE(Mission::IsRewardGetted("loop10"));
        EXPECT_FALSE(Mission::GetMissionReward("loop10", 0)) << "taken once";
    }
}

TEST_F(MissionTest, RewardBonusIsRoundedHalfToEvenByTheWallet) {
    store->dict["daily3"] = MissionState(3, 1);
    // The record was seeded without IncreaseStep, so the list of completed daily missions has to
    // be filled by hand. Taking the reward must then empty it.
    MissionEntity::_CompleteDailyMission = {MissionEntity::Find("daily3")};
    // Starts as true, so finding it false afterwards proves that the event was raised and carried
    // false.
    bool reportedTwo = true;
    QXPackage::QXListener<MissionEntity*, bool> listener(
        this, [&](MissionEntity*, bool two) { reportedTwo = two; });
    Mission::OnRewardGetted += listener;
    EXPECT_TRUE(Mission::GetMissionReward("daily3", 0.25f));
    // The listener captures a local by reference and must be removed before the test returns.
    Mission::OnRewardGetted -= listener;
    EXPECT_EQ(balances->gem.Value(), 12) << "10 x 1.25 = 12.5 rounds to 12";
    EXPECT_FALSE(reportedTwo);
    EXPECT_TRUE(MissionEntity::_CompleteDailyMission.empty());
    EXPECT_FALSE(Mission::GetMissionReward("o1", 0)) << "no record";
}

TEST_F(MissionTest, SerialGuideGoalGrowsWithTheClearCount) {
    // The cast succeeds only if the loader built the class named in the definition's "type".
    auto guide = std::dynamic_pointer_cast<QXPackage::MissionSerialGuideEntity>(MissionEntity::Find("guide"));
    ASSERT_TRUE(guide);
    // Each clear adds 7 to the first goal of 5, giving 5, 12 and 19.
    EXPECT_EQ(guide->GetCurrentCompleteStep(0), 5);
    EXPECT_EQ(guide->GetCurrentCompleteStep(1), 12);
    EXPECT_EQ(guide->GetCurrentCompleteStep(2), 19);
    MissionState cleared(0, 0);
    cleared.clearCount = 1;
    store->dict["guide"] = cleared;
    EXPECT_EQ(guide->CompleteStep(), 12);
    // The clear count is now 2, but CompleteStep still answers from its cache. Code that changes
    // the count must call CacheCompleteStep before relying on the new goal.
    store->dict["guide"] = cleared.IncreaseClearCount(1);
    EXPECT_EQ(guide->CompleteStep(), 12) << "cached until refreshed";
    Mission::CacheCompleteStep();
    EXPECT_EQ(guide->CompleteStep(), 19);

    // A bare name sets its flag to 1; the number after a colon is used as the value, here 3.
    guide->SetOpenFlag();
    EXPECT_EQ(QXPackage::Flag::Instance->GetFlag("open1"), 1);
    EXPECT_EQ(QXPackage::Flag::Instance->GetFlag("open2"), 3);
}

// SetStep returns true when the step reaches the goal but, unlike IncreaseStep, doesn't move the
// state to 1. Once the goal is reached, a lower step is refused.
TEST_F(MissionTest, SetStepAndResets) {
    EXPECT_FALSE(Mission::SetStep("daily3", 2));
    EXPECT_TRUE(Mission::SetStep("daily3", 3));
    EXPECT_EQ(Mission::GetMissionState("daily3"), 0) << "the set step leaves the state at 0";
    EXPECT_FALSE(Mission::SetStep("daily3", 1)) << "a record at its goal is kept";
    EXPECT_EQ(Mission::GetCurrentStep("daily3"), 3);

    // The loop reset keeps the part beyond the whole goals, 23 - 2 x 10 = 3, and clears the state.
    // The plain reset drops the steps too.
    store->dict["loop10"] = MissionState(23, 1);
    Mission::ResetStepForLoopMission("loop10");
    EXPECT_EQ(store->dict["loop10"], MissionState(3, 0));
    Mission::ResetStep("loop10");
    EXPECT_EQ(store->dict["loop10"], MissionState(0, 0));

    // State 3 marks the reward as taken, so one of the six Once missions leaves the active list.
    store->dict["o1"] = MissionState(1, 3);
    Mission::CleanUpCompleteMissionList();
    EXPECT_EQ(Mission::GetActivedMissionList(MissionType::Once, "").size(), 5u) << "o1's reward is taken";
}

// A count of 1 adds no suffix, while 2 adds "x2"; an amount in the reward is multiplied, 3 points
// x 2 = 6. The calls with three arguments take a bonus and a count, and the product is rounded
// down: 1.5 x 3 = 4.5 shows as 4.
TEST_F(MissionTest, RewardTexts) {
    EXPECT_EQ(MissionEntity::GetRewardString("loop10", 3), Cost(CostType::Point, 15).ToString(false, true));
    EXPECT_EQ(MissionEntity::GetRewardString("item", 1), "r_gem");
    EXPECT_EQ(MissionEntity::GetRewardString("item", 2), "r_gemx2");
    EXPECT_EQ(MissionEntity::GetRewardString("flagged", 2), "r_badgex2");
    EXPECT_EQ(MissionEntity::GetRewardString("points", 2), "강화 포인트x6");
    EXPECT_EQ(MissionEntity::GetRewardString("nothing", 1), "");
    EXPECT_EQ(MissionEntity::GetRewardString("item", 0.5f, 3), "r_gemx4") << "floor(1.5 x 3)";
    EXPECT_EQ(MissionEntity::GetRewardString("points", 0.5f, 1), "강화 포인트x4") << "floor(1.5 x 3)";
    EXPECT_EQ(MissionEntity::GetName("daily3"), "m_daily3");
    EXPECT_EQ(MissionEntity::GetDesc("daily3"), "md_daily3");
}

TEST_F(MissionTest, WithoutAStoreEveryProgressOperationDoesNothing) {
    Mission::ResetStore();
    // The state -1 tells "no record can be had" apart from 0, a mission in progress, while the
    // current step simply reads as 0.
    EXPECT_EQ(Mission::GetMissionState("daily3"), -1);
    EXPECT_FALSE(Mission::IsCompleted("daily3"));
    EXPECT_FALSE(Mission::IncreaseStep("daily3", 5));
    EXPECT_FALSE(Mission::SetStep("daily3", 5));
    EXPECT_FALSE(Mission::GetMissionReward("daily3", 0));
    EXPECT_EQ(Mission::GetCurrentStep("daily3"), 0);
    EXPECT_TRUE(events.empty());
}

// A store is present here, so the failure comes from the id alone, and the log line must name it.
TEST_F(MissionTest, UnknownMissionIsLogged) {
    EXPECT_FALSE(Mission::IncreaseStep("nope", 1));
    EXPECT_TRUE(w.h.log.Contains("--> mission not exist nope"));
}

}  // namespace
