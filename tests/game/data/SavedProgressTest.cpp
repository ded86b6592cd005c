// The saved progress: the first-run defaults, running them again, the services
// bound to the record, the mode pairs, the progress counters, the attendance
// record kept inside its 14 days, and the hangar operations on the designs.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/SavingFixture.h"

using namespace gametest;

namespace {

// Runs the user's record through its life: a first Init that fills it, further Inits on the same
// or an older record, and then the calls that read and change it. FreshUser gives a test a new
// initialised record, so rows, modules and listeners that the first run should see have to be set
// up before it. Wallet, flag and day pass are shared services that write into whichever record was
// initialised last. The hangar tests add ship rows and check ownership, assignment by type and the
// lists offered for purchase.
class SavedProgress : public SavingFixture {};

// Turns type and number pairs into design ids such as "ship_Cruiser_2", keeping the order given.
std::vector<std::string> Ids(std::initializer_list<std::pair<ShipType, int>> designs) {
    std::vector<std::string> out;
    for (auto [type, no] : designs) out.push_back(UnitData::GetShipId(type, no));
    return out;
}

TEST_F(SavedProgress, FirstRunDefaults) {
    // The modules are made out of id order, and one has a price, so the later check covers both
    // the ordering and the filter.
    auto free1 = Module(ModuleType::Pow, 1, Point(1, 1));
    auto priced = Module(ModuleType::Pow, 2, Point(1, 1));
    priced->_cost = QXPackage::Cost(QXPackage::CostType::CashPoint, 30);
    auto free0 = Module(ModuleType::Def, 1, Point(1, 1));
    Sort<ModuleModel>();
    std::vector<ShipType> assigned;
    // The listener is attached before FreshUser because the assignments it records are raised
    // during the first run.
    GameState::_OnShipAssigned +=
        QXPackage::QXListener<ShipType>(this, [&](ShipType t) { assigned.push_back(t); });

    FreshUser();

    EXPECT_TRUE(h.log.Contains("-------------------UserData-Init--------------"));
    EXPECT_EQ(user->_clearedCampaignIndex, -1);
    EXPECT_EQ(user->_clearedStageIndex, -1);
    EXPECT_EQ(user->_recentPlayingCampaignIndex, 0);
    EXPECT_EQ(user->_recentStageIndex, 0);
    EXPECT_EQ(user->_firstLoginDate, kToday) << "today at midnight";
    // Day 0 is marked at the first login, while the second row, the rewards already taken, starts
    // all false.
    EXPECT_EQ(user->_attRewardFlag,
              (engine::NetArray<bool>{true, false, false, false, false, false, false, false, false, false,
                                      false, false, false, false}));
    EXPECT_EQ(user->_attRewardGetFlag, engine::NetArray<bool>(14, false));

    ASSERT_EQ(user->_spaceUnitAll.size(), 9u);
    std::vector<std::string> expected;
    for (ShipType t : kNineTypes) expected.push_back(UnitData::GetShipId(t, 1));
    EXPECT_EQ(user->_spaceUnitAll.Keys(), expected) << "in the order the first run adds them";
    for (ShipType t : kNineTypes) {
        auto design = user->GetSpaceship(t, 1);
        ASSERT_TRUE(design);
        EXPECT_EQ(design->_level, 0);
        EXPECT_EQ(design->_starCost, 20 + int32_t(t)) << "costs from the class row";
        EXPECT_TRUE(user->IsEquippedShip(design->_shipID));
    }
    // Ten events for nine designs: Warden is announced first and once more at the end.
    EXPECT_EQ(assigned, (std::vector<ShipType>{ShipType::Warden, ShipType::Observer, ShipType::WardenKiller,
                                               ShipType::Patrol, ShipType::Patrol2, ShipType::Fighter,
                                               ShipType::Fighter2, ShipType::Cruiser, ShipType::Cruiser2,
                                               ShipType::Warden}));
    EXPECT_EQ(user->_modulePurchased, (std::vector<std::string>{free0->id, free1->id}))
        << "free kinds, by id";

    for (int mode : {0, 1}) {
        EXPECT_TRUE(user->GetGridDataDic(mode).empty());
        EXPECT_TRUE(user->GetSpaceUnitDataDic(mode).empty());
        EXPECT_TRUE(user->GetPlanetDataDic(mode).empty());
        EXPECT_TRUE(user->GetPlayData(mode)->_player.empty());
    }
    EXPECT_EQ(user->_playData->_gameID, "story");
    EXPECT_EQ(user->_playStageData->_gameID, "stage");
    // One sum covers the four id counters of both modes.
    EXPECT_EQ(user->_unitID + user->_unitStageID + user->_planetID + user->_planetStageID, 0);
    EXPECT_EQ(user->_wallet->_coin.Value() + user->_wallet->_gem.Value() + user->_wallet->_mileage.Value(),
              0);
    EXPECT_TRUE(user->_flag.empty());
}

TEST_F(SavedProgress, InitBindsTheServicesToTheRecordEveryTime) {
    FreshUser();
    QXPackage::Wallet::Instance->AddCredit(QXPackage::CostType::Point, 7);
    QXPackage::Wallet::Instance->AddCredit(QXPackage::CostType::CashPoint, 3);
    QXPackage::Flag::Instance->SetFlag("raKey", 1);
    EXPECT_EQ(user->_wallet->_coin.Value(), 7);
    EXPECT_EQ(user->_wallet->_gem.Value(), 3);
    ASSERT_EQ(user->_flag.size(), 1u);
    EXPECT_EQ(user->_flag[0].key, "raKey");
    // The service holds the record through its IDayPass base, so the cast brings both pointers to
    // the same type before the addresses are compared.
    EXPECT_EQ(QXPackage::DayPass::_dayPass.get(), static_cast<QXPackage::IDayPass*>(user.get()));

    // This copy keeps the first record alive after FreshUser replaces user, so both wallets can be
    // read: the old one stays at 7 and the new one holds 5, not 12.
    auto first = user;
    FreshUser();
    QXPackage::Wallet::Instance->AddCredit(QXPackage::CostType::Point, 5);
    EXPECT_EQ(user->_wallet->_coin.Value(), 5);
    EXPECT_EQ(first->_wallet->_coin.Value(), 7) << "the old record is no longer written";
}

TEST_F(SavedProgress, RunningInitAgainAddsNothingTwiceButTakesNewFreeModules) {
    // One free module exists for the first run and a second is added later, so the second Init has
    // to bring the purchased list from 1 to 2.
    Module(ModuleType::Def, 1, Point(1, 1));
    Sort<ModuleModel>();
    FreshUser();
    user->EquippedSpaceship(ShipType::Cruiser, 1);
    user->_clearedStageIndex = 4;
    const double firstLogin = user->_firstLoginDate;
    Module(ModuleType::Def, 2, Point(1, 1));
    Sort<ModuleModel>();
    // The clock is set again before the second Init, so that a first login date written anew could
    // show.
    engine::WallClock::SetProvider([] { return engine::DateTime::FromCivil(2026, 5, 24, 9, 0, 0); });

    // Init is called directly because FreshUser would start a new record and lose the progress
    // under test.
    user->Init();
    EXPECT_EQ(user->_spaceUnitAll.size(), 9u);
    EXPECT_EQ(user->_equipmentDict.size(), 9u);
    EXPECT_EQ(user->_modulePurchased.size(), 2u);
    EXPECT_EQ(user->_firstLoginDate, firstLogin) << "not a first run any more";
    EXPECT_EQ(user->_clearedStageIndex, 4);
}

TEST_F(SavedProgress, AnOlderRecordWithoutAttendanceRowsGetsThem) {
    // Built by hand so that the fields can be given older contents before Init runs.
    user = std::make_shared<UserData>();
    UserData::Instance = user;
    // Three days back makes the day count at the end 3.
    user->_firstLoginDate = kToday - 3;
    user->_attRewardGetFlag = {true, true};  // a shorter row keeps its days
    user->Init();
    // This row started empty and still gets day 0 marked; the other row is filled up with false
    // behind its two kept days.
    EXPECT_EQ(user->_attRewardFlag.size(), 14u);
    EXPECT_TRUE(user->_attRewardFlag[0]);
    ASSERT_EQ(user->_attRewardGetFlag.size(), 14u);
    EXPECT_TRUE(user->_attRewardGetFlag[1]);
    EXPECT_FALSE(user->_attRewardGetFlag[2]);
    EXPECT_EQ(user->GetDaysSinceFirstLogin(), 3);
}

TEST_F(SavedProgress, AttendanceIsReadAndWrittenOnlyInsideItsFourteenDays) {
    FreshUser();
    // Valid days are 0 to 13. A write outside them is logged and dropped without growing the row,
    // and a read gives false.
    for (int day : {-1, 14, 40}) {
        SCOPED_TRACE(day);
        user->SetAttRewardFlag(day, true);
        user->SetAttRewardGetFlag(day, true);
        EXPECT_FALSE(user->GetAttRewardFlag(day));
        EXPECT_FALSE(user->GetAttRewardGetFlag(day));
    }
    EXPECT_TRUE(h.log.Contains("attendance day 14 is outside the record"));
    EXPECT_EQ(user->_attRewardFlag.size(), 14u);
    // Day 13 is the last one inside the record.
    user->SetAttRewardFlag(13, true);
    EXPECT_TRUE(user->GetAttRewardFlag(13));
}

TEST_F(SavedProgress, ModePairsAndKeptGames) {
    FreshUser();
    // Different indexes in the two games show which of them answered.
    user->_playStageData->_stageIndex = 6;
    user->_playData->_stageIndex = 2;
    struct Case {
        bool writeStory, writeStage;
        int mode;
        bool has;
        int index;
    };
    // Each mode needs its own write flag: in the first case the stage game holds index 6, but
    // without its flag the answer is -1. Modes other than 0 and 1 have no saved game even when
    // both flags are set, unlike GetPlayData below, which falls back to the stage game.
    for (const Case& c : std::vector<Case>{{false, false, 1, false, -1},
                                           {false, true, 1, true, 6},
                                           {true, false, 0, true, 2},
                                           {true, true, 2, false, -1},
                                           {true, false, -1, false, -1}}) {
        SCOPED_TRACE(c.mode);
        user->_writeStroy = c.writeStory;
        user->_writeStage = c.writeStage;
        EXPECT_EQ(user->HasSavedPlayData(c.mode), c.has);
        EXPECT_EQ(user->GetSavedStageIndex(c.mode), c.index);
    }
    EXPECT_EQ(user->GetPlayData(2), user->_playStageData) << "any mode but 0 is the stage game";
    EXPECT_EQ(&user->GetGridDataDic(7), &user->_stagePointInfo);
    // Without an argument the mode comes from this shared setting.
    GameController::_gameMode = 1;
    EXPECT_EQ(user->GetPlayData(), user->_playStageData);
}

TEST_F(SavedProgress, NextStoryRaisesTheClearedChapterOnlyUpwards) {
    FreshUser();
    struct Case {
        int current, cleared, nextCurrent, nextCleared;
    };
    // The cleared index becomes the larger of itself and the chapter just left. Leaving 3 with 5
    // cleared keeps 5; leaving 6 raises it to 6, not to the new current chapter 7.
    for (const Case& c : std::vector<Case>{{3, 5, 4, 5}, {6, 5, 7, 6}}) {
        user->_recentPlayingCampaignIndex = c.current;
        user->_clearedCampaignIndex = c.cleared;
        user->NextStroy();
        EXPECT_EQ(user->_recentPlayingCampaignIndex, c.nextCurrent);
        EXPECT_EQ(user->_clearedCampaignIndex, c.nextCleared);
    }
    // NextStage differs from the story: stage 4 is above the cleared 2, yet only the recent index
    // moves.
    user->_recentStageIndex = 4;
    user->_clearedStageIndex = 2;
    user->NextStage();
    EXPECT_EQ(user->_recentStageIndex, 5);
    EXPECT_EQ(user->_clearedStageIndex, 2);
}

// ---------------------------------------------------------------- hangar

TEST_F(SavedProgress, OwnedShipsAreListedByShipType) {
    FreshUser();
    // Observer, the second type assigned on the first run, comes last here, so the list does not
    // follow the order of assignment.
    EXPECT_EQ(user->GetOwnedShipList(), Ids({{ShipType::Warden, 1},
                                             {ShipType::WardenKiller, 1},
                                             {ShipType::Patrol, 1},
                                             {ShipType::Patrol2, 1},
                                             {ShipType::Cruiser, 1},
                                             {ShipType::Cruiser2, 1},
                                             {ShipType::Fighter, 1},
                                             {ShipType::Fighter2, 1},
                                             {ShipType::Observer, 1}}));
}

TEST_F(SavedProgress, BuyingAShipAddsItOnceAndAssigningReplacesTheType) {
    FreshUser();
    auto cruiser2 = Ship(ShipType::Cruiser, 2, 150, 12, 6);
    // The costs are put on the row before the purchase, because the bought design has to carry
    // them.
    cruiser2->_starCost = 44;
    cruiser2->_gasCost = 6;
    int events = 0;
    GameState::_OnPurchaseShipListChange += QXPackage::QXListener<>(this, [&] { ++events; });

    EXPECT_TRUE(user->BuyShip(ShipType::Cruiser, 2));
    EXPECT_EQ(events, 1);
    auto design = user->GetSpaceship("ship_Cruiser_2");
    ASSERT_TRUE(design);
    EXPECT_EQ(design->_level, 0);
    EXPECT_EQ(design->_starCost, 44);
    EXPECT_EQ(design->_gasCost, 6);
    // The overload by id refuses a design already owned, and the list below still holds two
    // cruisers.
    EXPECT_FALSE(user->BuyShip("ship_Cruiser_2"));
    EXPECT_EQ(events, 1) << "an owned design raises nothing";

    const auto cruisers = user->GetSpaceshipListByType(ShipType::Cruiser);
    ASSERT_EQ(cruisers.size(), 2u);
    EXPECT_EQ(cruisers[1], design);
    // Despite its name this call assigns: a type has one slot, so number 2 pushes out number 1,
    // which stays owned.
    EXPECT_TRUE(user->EquippedSpaceship(*design));
    EXPECT_FALSE(user->IsEquippedShip("ship_Cruiser_1"));
    EXPECT_TRUE(user->IsEquippedShip("ship_Cruiser_2"));
    EXPECT_EQ(user->GetEquippedSpaceship(ShipType::Cruiser), design);
    // Four ships of the types before Cruiser fill places 0 to 3, so the two cruisers stand at 4
    // and 5.
    EXPECT_EQ(user->GetOwnedShipList()[4], "ship_Cruiser_1") << "same type keeps the order of purchase";
    EXPECT_EQ(user->GetOwnedShipList()[5], "ship_Cruiser_2");

    // A design that is not owned is refused with a log line and the slot for its type keeps what
    // it had.
    EXPECT_FALSE(user->EquippedSpaceship("ship_Patrol_9"));
    EXPECT_TRUE(h.log.Contains("버그!! - ship_Patrol_9"));
    EXPECT_TRUE(user->IsEquippedShip("ship_Patrol_1"));
    EXPECT_FALSE(user->BuyShip("ship_Nothing_1"));

    // With the slot gone the lookup falls back to the first cruiser owned, not to number 2, which
    // was assigned last.
    user->_equipmentDict.erase(ShipType::Cruiser);
    EXPECT_EQ(user->GetEquippedSpaceship(ShipType::Cruiser)->_shipID, "ship_Cruiser_1") << "the first owned";
}

TEST_F(SavedProgress, OfferedShipListsFollowThePurchaseCost) {
    FreshUser();
    // The rows are added in the reverse of the expected order, so the list must be ordered by
    // type: Warden, Patrol, Cruiser.
    auto gems = Ship(ShipType::Cruiser, 3, 1, 1, 1);
    gems->_purchaseCost = QXPackage::Cost(QXPackage::CostType::CashPoint, 90);
    auto money = Ship(ShipType::Patrol, 4, 1, 1, 1);
    money->_purchaseCost = QXPackage::Cost(QXPackage::CostType::RealCash, 2);
    auto coins = Ship(ShipType::Warden, 2, 1, 1, 1);
    coins->_purchaseCost = QXPackage::Cost(QXPackage::CostType::Point, 500);
    Sort<ShipModel>();
    EXPECT_EQ(user->GetPurchasableShipList(), (std::vector<std::string>{coins->id, money->id, gems->id}))
        << "priced rows by ship type; free rows left out";
    // Only a price in RealCash puts a row in this list.
    EXPECT_EQ(user->GetInappShipList(), (std::vector<std::string>{money->id}));
    // Cruiser has its free first row as well as the one added here.
    ASSERT_EQ(user->GetShipModelListByType(ShipType::Cruiser).size(), 2u);

    // 499 is one short of the price of 500 and the exact amount is enough. ConsumeCost takes
    // nothing from the wallet, and it answers false for a RealCash price.
    user->_wallet->_coin.SetValue(499);
    EXPECT_FALSE(user->ConsumeCost(*coins));
    user->_wallet->_coin.SetValue(500);
    EXPECT_TRUE(user->ConsumeCost(*coins));
    EXPECT_EQ(user->_wallet->_coin.Value(), 500) << "a test only";
    EXPECT_FALSE(user->ConsumeCost(*money));
}

TEST_F(SavedProgress, ModuleOwnership) {
    FreshUser();
    EXPECT_FALSE(user->IsPurchasedModule("module_x"));
    // The purchase goes through state and the query through user, so both must reach the same
    // record.
    state->PurchaseModule("module_x");
    EXPECT_TRUE(user->IsPurchasedModule("module_x"));
}

}  // namespace
