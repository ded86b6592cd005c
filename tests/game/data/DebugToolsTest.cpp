// The developer's commands on the progress and the game in progress, and the
// front end's day-pass handler with its attendance mark.
#include <gtest/gtest.h>

#include "game/data/GameDebug.h"
#include "game/screens/frontend/Manager.h"
#include "tests/game/SavingFixture.h"

using namespace gametest;

namespace {

// These tests run developer commands and the day-pass handler against a fresh user and a game of
// three sides, with side 0 as the player. The commands take few or no arguments and work on the
// state that SetUp prepares, so the tests set fields on the user, sides or cells first, call the
// command, then read the fields or the log.
class DebugTools : public SavingFixture {
protected:
    void SetUp() override {
        SavingFixture::SetUp();
        FreshUser();
        NewGame(2);
        core = std::make_shared<GameCoreState>();
    }
    std::shared_ptr<GameCoreState> core;
};

// AddAllCost adds 999999 to the player's star and gas, so 5 becomes 1000004, and AddAllEnemyCost
// does the same for the other sides.
TEST_F(DebugTools, CostCommands) {
    Side(0)->_star.SetValue(5);
    Side(1)->_gas.SetValue(1);
    core->AddAllCost();
    EXPECT_EQ(Side(0)->_star.Value(), 1000004);
    EXPECT_EQ(Side(0)->_gas.Value(), 999999);
    EXPECT_EQ(Side(1)->_star.Value(), 0);
    core->AddAllEnemyCost();
    EXPECT_EQ(Side(1)->_gas.Value(), 1000000);
    EXPECT_EQ(Side(2)->_star.Value(), 999999);
    EXPECT_EQ(Side(0)->_star.Value(), 1000004);
    core->ResetAllCost();
    EXPECT_EQ(Side(0)->_star.Value(), 0);
    EXPECT_EQ(Side(0)->_gas.Value(), 0);
    // 3000 x 999999 is about 3.0 billion, beyond a 32-bit int. The 2148th call is the first that
    // would pass the limit; the rest must leave the value there.
    for (int i = 0; i < 3000; ++i) core->AddAllCost();
    EXPECT_EQ(Side(0)->_star.Value(), 2147483647) << "stops at the top instead of overflowing";
}

TEST_F(DebugTools, FirstLoginAndInspectorAndStorageCommands) {
    core->_testFirstLoginDay = -3;
    core->TestFirstLoginChange();
    EXPECT_EQ(user->_firstLoginDate, kToday - 3);
    EXPECT_EQ(user->GetDaysSinceFirstLogin(), 3);
    core->UpdateDebugShipInspector();
    ASSERT_EQ(user->_debugShipInspector.size(), 9u);
    EXPECT_EQ(user->_debugShipInspector.front(), user->GetSpaceship(ShipType::Observer, 1));
    core->SaveToResourcesStorage();
    core->LoadFromResourcesStorage();
    // These three commands are checked by the lines they log, so the wording of those lines is
    // part of what is expected.
    core->CheckProduct();
    EXPECT_TRUE(h.log.Contains("저장!!! - "));
    EXPECT_TRUE(h.log.Contains("읽어오기 : "));
    EXPECT_TRUE(h.log.Contains("prod Vorlane"));
}

TEST_F(DebugTools, InspectorListsAndTheMapReveal) {
    auto debug = std::make_shared<GameDebug>();
    // The last argument sorts the ships: the one made with 0 is listed under story, the two made
    // with 1 under stage.
    user->CreateSpaceShipData(ShipType::Fighter, 0, 0);
    user->CreateSpaceShipData(ShipType::Fighter, 0, 1);
    user->CreateSpaceShipData(ShipType::Patrol, 0, 1);
    debug->ShowShipInfo();
    EXPECT_EQ(debug->_unitStoryList.size(), 1u);
    EXPECT_EQ(debug->_unitStageList.size(), 2u);
    user->AddPlanetData(std::make_shared<PlanetData>(), 1);
    debug->ShowPlanetInfo();
    EXPECT_TRUE(debug->_planetStoryList.empty());
    EXPECT_EQ(debug->_planetStageList.size(), 1u);

    TechRow(TechType::Gas_a2, 10);
    // The last argument is the owning team, -1 for nobody. A cell at 1 turns to 2 without an owner
    // and to 8 plus the owner's colour index with one.
    Cell(Point(0, 0), GridType::None, -1)->_explorationType = 1;
    Cell(Point(1, 0), GridType::None, 2)->_explorationType = 1;
    Cell(Point(2, 0), GridType::None, 1)->_explorationType = 9;
    debug->ShowAllGrid();
    EXPECT_EQ(user->GetGridInfo(Point(0, 0))->_explorationType, 2);
    EXPECT_EQ(user->GetGridInfo(Point(1, 0))->_explorationType, 8 + 12) << "team 2's colour index is 12";
    EXPECT_EQ(user->GetGridInfo(Point(2, 0))->_explorationType, 9) << "shown cells stay";
    EXPECT_TRUE(user->IsLearned(TechType::Gas_a2, 0));
    // ShowAllGrid also grants 999999 stars and learns Gas_a2, whose price of 10 is taken from
    // them.
    EXPECT_EQ(Side(0)->_star.Value(), 999999 - 10);

    debug->SetGridInfo(Point(1, 0));
    EXPECT_EQ(debug->_selectPoint, user->GetGridInfo(Point(1, 0)));
}

TEST_F(DebugTools, ANewDayResetsTheAdGemsAndMarksAttendanceInsideTheRecord) {
    auto* manager = engine::SceneObject::Create("manager")->AddComponent<Manager>();
    user->_rewardAdsGemCount = 3;
    // The stored date is put back to yesterday before each call so that the handler sees a new
    // day.
    user->_recentDate.SetValue(kToday - 1);
    manager->DayPassCheck();
    EXPECT_TRUE(h.log.Contains("++++start day pass check"));
    EXPECT_TRUE(h.log.Contains("---onDayPass------------"));
    EXPECT_EQ(user->_rewardAdsGemCount, 0);
    EXPECT_TRUE(user->GetAttRewardFlag(0));

    // The attendance mark goes to the number of days since the first login, so five days ago marks
    // flag 5.
    user->_firstLoginDate = kToday - 5;
    user->_recentDate.SetValue(kToday - 1);
    manager->DayPassCheck();
    EXPECT_TRUE(user->GetAttRewardFlag(5));

    user->_firstLoginDate = kToday - 30;  // past the 14 days of the record
    user->_recentDate.SetValue(kToday - 1);
    manager->DayPassCheck();
    EXPECT_EQ(user->_attRewardFlag.size(), 14u);
    EXPECT_FALSE(h.log.Contains("outside the record")) << "a day past the record is not marked at all";
}

}  // namespace
