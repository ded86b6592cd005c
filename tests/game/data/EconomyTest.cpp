// The economy of a game in progress, with hand-computed numbers: the harvest
// (opponents at twice their planets' production), payments, ship prices, techs
// and their chains with the player's failure toasts, the recall refund and the
// counts of the side menu.
#include <gtest/gtest.h>

#include <memory>

#include "engine/testing/ResourceFolder.h"
#include "framework/ui/ToasterMessage.h"
#include "framework/ui/ToasterMessageWithImageText.h"
#include "tests/game/SavingFixture.h"

using namespace gametest;

namespace {

// Every test starts with a fresh user in a new game. The helpers write planets and balances
// straight into a side's state, the test calls the economy methods on user, and Star and Gas read
// the result back. Team 0 is the player; team 1 stands for an opponent.
class Economy : public SavingFixture {
protected:
    void SetUp() override {
        SavingFixture::SetUp();
        FreshUser();
        NewGame(1);
    }
    // The planet is added to the side's owned list only, at the point (team, planets owned so
    // far): the third planet of team 0 sits at (0, 2). No two planets added this way share a
    // point.
    std::shared_ptr<PlanetData> Own(int team, int star, int gas) {
        auto planet = std::make_shared<PlanetData>(GridType::Planet, 0,
                                                   Point(team, int(Side(team)->_ownedPlanets.size())), 0);
        planet->_resourcePerTurn = star;
        planet->_advResourcePerTurn = gas;
        Side(team)->_ownedPlanets.push_back(planet);
        return planet;
    }
    // Replaces both balances whatever earlier steps left, so one game can serve several cases in a
    // row.
    void Balance(int team, int star, int gas) {
        Side(team)->_star.SetValue(star);
        Side(team)->_gas.SetValue(gas);
    }
    int Star(int team) { return Side(team)->_star.Value(); }
    int Gas(int team) { return Side(team)->_gas.Value(); }
    // The sale rate lives in the ship record, not in the mover; _shipID ties the two together. The
    // mover is appended to the static _myWarden list, so a test that wants a second flagship with
    // another rate has to clear the list first.
    GridMover* Flagship(float saleRate) {
        auto* m = engine::SceneObject::Create("warden")->AddComponent<GridMover>();
        auto record = user->CreateSpaceShipData(ShipType::Warden, 0, 0);
        record->_saleRate = saleRate;
        m->_shipID = record->_saveID;
        GameController::_myWarden.emplace_back(m);
        return m;
    }
    // A toast service that keeps every toast waiting, for the test to read.
    void Toasts() {
        resources = std::make_unique<engine::testing::ResourceFolder>();
        resources->Write("UI/Toast.json", R"({"type": "engine.Template", "root": {"name": "Toast",
            "components": [{"type": "QXPackage.ToasterMessageWithImageText", "fields": {"label": "Label"}}],
            "children": [{"name": "Label", "components": [{"type": "engine.Text"}]}]}})");
        auto* root = engine::SceneObject::Create("[Toaster]");
        toaster = root->AddComponent<QXPackage::ToasterMessage>();
        toaster->storeAnchor = engine::SceneObject::Create("store", root->transform())->transform();
        toaster->displayAnchor = engine::SceneObject::Create("display", root->transform())->transform();
        toaster->_template = "UI/Toast";
    }
    // Pairs the text of each waiting toast with its sound, in waiting order. It dereferences
    // toaster, so Toasts() has to run earlier in the test.
    std::vector<std::pair<std::string, std::string>> Shown() const {
        std::vector<std::pair<std::string, std::string>> out;
        for (auto* t : toaster->Waiting()) out.emplace_back(t->text(), t->_popSound);
        return out;
    }

    // Created by Toasts() and held here so that the folder with the toast template outlives that
    // call; it stays null in tests that show no toasts.
    std::unique_ptr<engine::testing::ResourceFolder> resources;
    QXPackage::ToasterMessage* toaster = nullptr;
};

TEST_F(Economy, HarvestGivesTheOpponentsTwiceTheirProduction) {
    // The player's star income is 10 + 5 + 4 = 19. The gas harvest is 0 + 3 = 3, because the
    // planet with -2 is skipped instead of subtracted.
    Own(0, 10, 0);
    Own(0, 5, 3);
    Own(0, 4, -2);  // negative gas income adds no gas
    Own(1, 10, 2);
    Balance(0, 1, 1);
    Balance(1, 0, 0);
    int changes = 0;
    Side(0)->_star += QXPackage::QXListener<int>(this, [&](int) { ++changes; });
    // Counting restarts after the subscription, so a call made while subscribing cannot be
    // mistaken for a harvest change.
    changes = 0;
    user->HarvestResources(0);
    EXPECT_EQ(Star(0), 1 + 19);
    EXPECT_EQ(Gas(0), 1 + 3);
    // The opponent's single planet yields 10 x 2 star and 2 x 2 gas.
    EXPECT_EQ(Star(1), 20);
    EXPECT_EQ(Gas(1), 4);
    EXPECT_EQ(changes, 3) << "one change per planet";

    int gas = 0;
    // The forecast differs from the harvest on purpose of this check: it sums 0 + 3 - 2 = 1 gas,
    // while the harvest above added 3.
    EXPECT_EQ(user->GetResourcePerTurn(gas, 0), 19);
    EXPECT_EQ(gas, 1) << "negative gas income counts in the sum";
    int starChanges = 0;
    user->_playData->_addStar += QXPackage::QXListener<int>(this, [&](int) { ++starChanges; });
    starChanges = 0;
    user->UpdateResourcePerTurn(0);
    // The second update computes the same 19 star, so it must not reach the listener again.
    user->UpdateResourcePerTurn(0);
    EXPECT_EQ(user->_playData->_addStar.Value(), 19);
    EXPECT_EQ(user->_playData->_addGas.Value(), 1);
    EXPECT_EQ(starChanges, 1) << "listeners hear only real changes";
}

TEST_F(Economy, PaymentsTakeWhatTheyCheck) {
    struct Case {
        const char* what;
        int star, gas, priceStar, priceGas;
        bool ok;
        int starAfter, gasAfter;
    };
    // A payment is all or nothing: in the failing rows both balances stay as they were, even where
    // one resource alone would have been enough. The last row has star to spare, but a gas balance
    // of -1 is below the price of 0.
    for (const Case& c :
         std::vector<Case>{{"gas 0 takes no gas", 10, 5, 4, 0, true, 6, 5},
                           {"the whole balance", 10, 5, 10, 5, true, 0, 0},
                           {"too little star", 9, 5, 10, 0, false, 9, 5},
                           {"negative gas fails even for gas 0", 10, -1, 1, 0, false, 10, -1}}) {
        SCOPED_TRACE(c.what);
        Balance(0, c.star, c.gas);
        EXPECT_EQ(user->ValidateAndConsume(0, c.priceStar, c.priceGas), c.ok);
        EXPECT_EQ(Star(0), c.starAfter);
        EXPECT_EQ(Gas(0), c.gasAfter);
    }
    // Team 5 does not exist in this game. The query answers false and leaves the output pointer
    // null, and a payment for team -1 is refused even at price 0.
    std::shared_ptr<UserState> side;
    EXPECT_FALSE(user->IsPurchasable(5, 0, 0, side, 0));
    EXPECT_EQ(side, nullptr);
    EXPECT_FALSE(user->ValidateAndConsume(-1, 0, 0, 0));

    auto mine = std::make_shared<BuildingModel>();
    mine->_type = BuildingType::GasExtractor;
    mine->id = BuildingModel::MakeId(mine->_type);
    mine->_cost = 15;
    Register(mine);
    // One star short of the cost of 15 is refused; exactly 15 is accepted and leaves 0.
    Balance(1, 14, 9);
    EXPECT_FALSE(user->BuyBuilding(mine->_type, 1, 0));
    Balance(1, 15, 9);
    EXPECT_TRUE(user->BuyBuilding(mine->_type, 1, 0));
    EXPECT_EQ(Star(1), 0);
    EXPECT_EQ(Gas(1), 9) << "buildings cost no gas";
}

// Both sides field design 2, yet they pay differently: the player pays the equipped design's 90
// star and 0 gas, the opponent pays design 1's 70 star and 2 gas.
TEST_F(Economy, ShipPricesComeFromTheHangarForThePlayerAndFromDesignOneForOpponents) {
    auto fighter1 = ShipModel::GetShip(ShipType::Fighter, 1);  // 70 star, 2 gas
    auto fighter2 = Ship(ShipType::Fighter, 2, 1, 1, 1);
    fighter2->_starCost = 90;
    fighter2->_gasCost = 0;
    user->BuyShip(ShipType::Fighter, 2);
    user->EquippedSpaceship(ShipType::Fighter, 2);
    Side(1)->_equipUnit[ShipType::Fighter] = 2;  // the opponent fields design 2

    Balance(1, 100, 10);
    EXPECT_TRUE(user->BuyShipInGame(ShipType::Fighter, 1, 0));
    EXPECT_EQ(Star(1), 100 - fighter1->_starCost);
    EXPECT_EQ(Gas(1), 10 - fighter1->_gasCost);

    Balance(0, 100, 3);
    EXPECT_TRUE(user->BuyShipInGame(ShipType::Fighter, 0, 0));
    EXPECT_EQ(Star(0), 10);
    EXPECT_EQ(Gas(0), 3) << "the design costs no gas";
    // The 10 star left cannot cover another 90, and the refused purchase takes nothing.
    EXPECT_FALSE(user->BuyShipInGame(ShipType::Fighter, 0, 0));
    EXPECT_EQ(Star(0), 10);
}

TEST_F(Economy, TechsAreBoughtOnceAndOnlyThePlayerIsTold) {
    Toasts();
    TechRow(TechType::Gas_0, 10);
    TechRow(TechType::Gas_a1, 10, {TechType::Gas_0});
    TechRow(TechType::Gas_a2, 7, {TechType::Gas_a1});
    // Owned planets raise the price. With three of them Gas_a2 costs 7 + 21 / 5, where the integer
    // division gives 4, so 11 in all and 10 star is one too few.
    Own(0, 1, 0);
    Own(0, 1, 0);
    Own(0, 1, 0);
    Learn(0, TechType::Gas_a1);
    Learn(1, TechType::Gas_a1);
    Cell(Point(9, 9), GridType::Gas, -1)->_explorationType = 63;

    Balance(0, 10, 0);
    EXPECT_FALSE(user->BuyTech(TechType::Gas_a2, 0)) << "7 + 21 / 5 = 11 for three planets";
    EXPECT_TRUE(h.log.Contains("돈이 부족[0] Gas_a2  11 <= 10 "));
    Balance(0, 11, 0);
    // Records the balance at the moment the event fires. Seeing 11 and not 0 pins the order:
    // listeners run while the price is still unpaid.
    std::vector<int> starSeenByListeners;
    user->_playData->_onTechChange += QXPackage::QXListener<int32_t, TechType>(
        this, [&](int32_t team, TechType) { starSeenByListeners.push_back(Star(team)); });
    EXPECT_TRUE(user->BuyTech(TechType::Gas_a2, 0));
    EXPECT_EQ(Star(0), 0);
    EXPECT_EQ(starSeenByListeners, std::vector<int>{11}) << "the event comes before the cost is taken";
    EXPECT_TRUE(h.log.Contains("배움 : Gas_a2 -> 남은돈 : 0"));
    EXPECT_EQ(user->GetGridInfo(Point(9, 9))->_explorationType, 2) << "the player's passage tech re-tiles";
    // Buying a learned tech again answers true although the balance is 0, so the result means that
    // the tech is known, not that a payment was made.
    EXPECT_TRUE(user->BuyTech(TechType::Gas_a2, 0));
    EXPECT_TRUE(h.log.Contains("이미 배움 : Gas_a2"));

    // The cell goes back to 63, so that a re-tiling caused by the opponent's purchase would show.
    user->GetGridInfo(Point(9, 9))->_explorationType = 63;
    // Team 1 owns no planets here, so it pays the plain table price of 7.
    Balance(1, 7, 0);
    EXPECT_TRUE(user->BuyTech(TechType::Gas_a2, 1));
    EXPECT_EQ(Star(1), 0);
    EXPECT_EQ(user->GetGridInfo(Point(9, 9))->_explorationType, 63) << "an opponent's re-tiles nothing";

    // Ice_0 is learned by neither side. Both purchases fail, but only the player's adds the
    // learnPrevTech toast.
    TechRow(TechType::Ice_a1, 5, {TechType::Ice_0});
    EXPECT_FALSE(user->BuyTech(TechType::Ice_a1, 1));
    EXPECT_FALSE(user->BuyTech(TechType::Ice_a1, 0));
    Balance(0, 0, 0);
    // This third failure of the player has the same reason as the first. The list still holds two
    // toasts, so the repeated message does not wait twice.
    EXPECT_FALSE(user->BuyTech(TechType::Gas_0, 0));
    EXPECT_EQ(Shown(), (std::vector<std::pair<std::string, std::string>>{{"notEnoughProdPoint", "warn"},
                                                                         {"learnPrevTech", "warn"}}));
}

TEST_F(Economy, IceThreeDiscountsThePriceThatIsPaid) {
    TechRow(TechType::Rock_0, 7);
    Own(0, 1, 0);
    Own(0, 1, 0);
    Own(0, 1, 0);
    Learn(0, TechType::Ice_3);
    // The base price of 7 rises to 11 with three planets, and 11 x 0.6 = 6.6 rounds to 7. The
    // balance is exactly that, so the check and the payment both have to apply the discount.
    Balance(0, 7, 0);
    EXPECT_TRUE(user->IsExistProdPointForTechLearn(TechType::Rock_0, 0)) << "round(11 x 0.6) = 7";
    EXPECT_TRUE(user->BuyTech(TechType::Rock_0, 0));
    EXPECT_EQ(Star(0), 0);
}

TEST_F(Economy, ChainsFollowFirstPrerequisitesWhileTheStarLasts) {
    TechRow(TechType::Rock_0, 10);
    TechRow(TechType::Rock_a1, 10, {TechType::Rock_0});
    TechRow(TechType::Rock_a2, 10, {TechType::Rock_a1});
    // 25 star pays for Rock_0 and Rock_a1 and leaves 5, which is short of the third 10. The steps
    // already bought are kept although the whole call answers false.
    Balance(1, 25, 0);
    EXPECT_FALSE(user->BuyTechAll(TechType::Rock_a2, 1)) << "two steps bought, the third unaffordable";
    EXPECT_TRUE(user->IsLearned(TechType::Rock_0, 1));
    EXPECT_TRUE(user->IsLearned(TechType::Rock_a1, 1));
    EXPECT_FALSE(user->IsLearned(TechType::Rock_a2, 1));
    EXPECT_EQ(Star(1), 5);
    EXPECT_TRUE(h.log.Contains("돈이 부족[1] Rock_a2  10 <= 5 "));
    // The two learned steps are not charged again, so 10 star is enough to finish the chain.
    Balance(1, 10, 0);
    EXPECT_TRUE(user->BuyTechAll(TechType::Rock_a2, 1));
    TechRow(TechType::Rock_b1, 10, {TechType::Rock_a2});
    TechRow(TechType::Rock_b2, 10, {TechType::Rock_b1});
    // With 5 star the missing prerequisite Rock_b1 cannot be bought, so the chain stops before
    // Rock_b2 is tried on its own.
    Balance(1, 5, 0);
    EXPECT_FALSE(user->BuyTechAll(TechType::Rock_b2, 1)) << "its first prerequisite is unaffordable";
    EXPECT_TRUE(h.log.Contains("못 배움 Rock_b2"));

    // A loop in the tables ends with a log line instead of running forever.
    TechRow(TechType::Ice_a1, 1, {TechType::Ice_a2});
    TechRow(TechType::Ice_a2, 1, {TechType::Ice_a1});
    EXPECT_FALSE(user->BuyTechAll(TechType::Ice_a1, 1));
    EXPECT_TRUE(h.log.Contains("go deeper than 16 steps or loop"));
}

TEST_F(Economy, AvailableTechsAreLearnableAndAffordable) {
    TechRow(TechType::Star_0, 10);
    TechRow(TechType::Star_a1, 4, {TechType::Star_0});
    TechRow(TechType::Star_b1, 30);
    Side(0)->_pendingSkills = {TechType::Star_0, TechType::Star_a1, TechType::Star_b1, TechType::Comet_0};
    // Of the pending techs only Star_0, at 10, passes with 12 star.
    Balance(0, 12, 0);
    EXPECT_EQ(user->GetAvailableTechCount(0, 0), 1) << "Star_a1 needs Star_0, Star_b1 costs too much";
    // With its prerequisite learned, Star_a1 passes too at a price of 4.
    Learn(0, TechType::Star_0);
    EXPECT_EQ(user->GetAvailableTechCount(0, 0), 2);
}

TEST_F(Economy, RecallRefundsHalfTheDesignsPriceAtTheFlagshipsSaleRate) {
    auto patrol = user->GetSpaceship(ShipType::Patrol, 1);
    patrol->_starCost = 25;
    patrol->_gasCost = 0;
    Flagship(1.0f);
    // The player's refund is rate x price x 0.5, rounded half to even: 1.0 x 25 x 0.5 = 12.5 gives
    // 12. The opponent's is a plain integer halving without the flagship's rate.
    EXPECT_EQ(user->GetDisposalStar(ShipType::Patrol, 0), 12) << "12.5 rounds to even";
    EXPECT_EQ(user->GetDisposalGas(ShipType::Patrol, 0), 0);
    EXPECT_EQ(user->GetDisposalStar(ShipType::Patrol, 1), 12) << "25 / 2";

    patrol->_starCost = 27;
    patrol->_gasCost = 5;
    // Leaves the new flagship as the only one in the list, so its rate of 0.9 is the one that
    // counts.
    GameController::_myWarden.clear();
    Flagship(0.9f);
    EXPECT_EQ(user->GetDisposalStar(ShipType::Patrol, 0), 12) << "0.9 x 27 x 0.5 = 12.15";
    EXPECT_EQ(user->GetDisposalGas(ShipType::Patrol, 0), 2) << "0.9 x 5 x 0.5 = 2.25";
    EXPECT_EQ(user->GetDisposalGas(ShipType::Patrol, 1), 2);

    Balance(0, 1, 1);
    // Adds the same amounts the two queries reported: 1 + 12 star and 1 + 2 gas.
    user->AddDisposalCost(ShipType::Patrol, 0, 0);
    EXPECT_EQ(Star(0), 13);
    EXPECT_EQ(Gas(0), 3);
}

TEST_F(Economy, CountsOfTheSideMenu) {
    auto* acted = engine::SceneObject::Create("a")->AddComponent<GridMover>();
    // A unit's action for the turn is the acted flag of its record.
    auto actedRecord = std::make_shared<SpaceUnitData>();
    actedRecord->_isAction = true;
    // The record is found through the ship ID, so the key 901 has to match the mover's _shipID
    // below.
    user->GetSpaceUnitDataDic(0)[901] = actedRecord;
    acted->_shipID = 901;
    auto* ready = engine::SceneObject::Create("b")->AddComponent<GridMover>();
    auto* dead = engine::SceneObject::Create("c")->AddComponent<GridMover>();
    dead->_isAlive = false;
    // Of the three units one has acted and one is dead, which leaves one that can still act.
    Side(0)->_unitList = {engine::Ref<GridMover>(acted), engine::Ref<GridMover>(ready),
                          engine::Ref<GridMover>(dead)};
    EXPECT_EQ(user->GetUnitActionable(0), 1);
    // The list holds three units, so a maximum of 3 leaves no room and 4 leaves one place.
    Side(0)->_maxUnit.SetValue(3);
    EXPECT_FALSE(user->CanProduceUnit(0, 0));
    Side(0)->_maxUnit.SetValue(4);
    EXPECT_TRUE(user->CanProduceUnit(0, 0));

    // Puts the Cruiser behind a tech the player has not learned, which drops it from the list and
    // leaves eight designs.
    ShipModel::GetShip(ShipType::Cruiser, 1)->_techType = TechType::Comet_a1;
    auto made = user->GetMakeSpaceship(0, 0);
    EXPECT_EQ(made.size(), 8u);
    EXPECT_EQ(std::count(made.begin(), made.end(), "ship_Cruiser_1"), 0);
    EXPECT_EQ(made.front(), "ship_Warden_1") << "in the hangar's assignment order";

    const int before = int(Side(1)->_economyScore);
    user->UpdateScore(PlayerScores(1, ScoreType::Econmy, Point(0, 0), 6));
    EXPECT_NE(int(Side(1)->_economyScore + Side(1)->_combatScore + Side(1)->_explorationScore), before);
}

}  // namespace
