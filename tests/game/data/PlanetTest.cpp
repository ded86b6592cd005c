// Planets: experience and level-ups, the level-up offer, options, territory
// growth, boosts for the owner's units and the star link.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/data/SpaceUnitData.h"
#include "game/units/UIBuilding.h"
#include "tests/game/GameFixture.h"

using namespace gametest;

// Fixture that ties planets and units into the records by id, so the code under test can get from
// a cell to its planet or unit and on to the owner.
class Planets : public GameFixture {
protected:
    // A planet of that team at (0, 0) of a 7 x 7 map, registered with its side.
    std::shared_ptr<PlanetData> OwnedPlanet(int team, GridType type = GridType::Planet) {
        // Starts a game only if there is none, so a test may set up its own first.
        if (!user->GetPlayData()) NewGame(2);
        Map(3);
        auto planet = std::make_shared<PlanetData>(type, 0, Point(0, 0), 0);
        planet->_teamID = team;
        // The same id has to stand in the planet, as the key of _planetDic and in the cell, or
        // look-ups from the cell would miss the planet.
        planet->_saveID = 1;
        user->_planetDic[1] = planet;
        auto cell = Cell(Point(0, 0), type, team);
        cell->_planetID = 1;
        user->GetPlayData()->AddPlanet(planet, team);
        return planet;
    }

    // A unit record standing on a cell, with its map unit.
    std::shared_ptr<SpaceUnitData> UnitOn(Point p, int team, ShipType type = ShipType::Fighter) {
        auto record = std::make_shared<SpaceUnitData>();
        record->_type = type;
        record->_teamID = team;
        record->_tempHP = record->_hp = 100;
        record->_tempPow = 20;
        record->_tempDef = 10;
        // Factors of 1 are neutral, so a boost shows up directly as its own factor.
        record->_powBonus = record->_defBonus = 1;
        record->_addHP = 5;
        record->_currentGrid = p;
        // Size plus one gives a free id as long as no record is removed from the dictionary.
        int id = int(user->_unitGridDic.size()) + 1;
        record->_saveID = id;
        user->_unitGridDic[id] = record;
        auto* unit = engine::SceneObject::Create("unit" + std::to_string(id))->AddComponent<GridMover>();
        unit->_teamID = team;
        // The map unit refers to its record by this id, and the cell refers to the map unit.
        // Without either link a boost or promotion that starts from a cell would not reach the
        // record.
        unit->_shipID = id;
        unit->_currentGrid = p;
        user->GetGridInfo(p)->_unitInfo = unit;
        return record;
    }
};

TEST_F(Planets, NewPlanetStartsNeutral) {
    PlanetData planet(GridType::PlanetGas, 0, Point(2, 2), 1);
    EXPECT_EQ(planet._teamID, -1);
    EXPECT_EQ(planet._maxExp, 5);
    EXPECT_EQ(planet._maxUnit, 5);
    // The income formula at level 0 without a bonus: 0 + 10 x 0 + 10.
    EXPECT_EQ(planet._resourcePerTurn, 10);
    EXPECT_FLOAT_EQ(planet._defBoost, 1.0f);
    EXPECT_FLOAT_EQ(planet._atkBoost, 1.0f);
    EXPECT_EQ(planet._modelNo, 1);
}

TEST_F(Planets, ExperienceCanLevelUpTwiceAtOnce) {
    auto planet = OwnedPlanet(1);
    planet->_maxExp = 5;
    planet->_currentExp = 3;
    planet->AddExp(9);  // 12 >= 5: 7 left; 7 >= 6: 1 left; 1 < 7
    EXPECT_EQ(planet->_level, 2);
    EXPECT_EQ(planet->_currentExp, 1);
    EXPECT_EQ(planet->_maxExp, 7);
    EXPECT_EQ(planet->_resourcePerTurn, 30);  // 0 bonus + 10 x 2 + 10
    // Each level gained posts its own score entry, so two levels from one AddExp must give two
    // entries of 7 and not one of 14.
    EXPECT_EQ(std::count_if(scores.begin(), scores.end(),
                            [](const PlayerScores& s) {
                                return s._type == ScoreType::Econmy && s._score == 7 && s._teamID == 1;
                            }),
              2);
}

// The extra point is added before each comparison with the need, so a level-up earns another one
// on the next pass: 3 + 9 + 1 = 13, then 8 + 1 = 9, then 3 + 1 = 4.
TEST_F(Planets, Ice_b2AddsOneOnEveryPass) {
    auto planet = OwnedPlanet(1);
    Learn(1, TechType::Ice_b2);
    planet->_maxExp = 5;
    planet->_currentExp = 3;
    planet->AddExp(9);  // 13: 8 left; 9 >= 6: 3 left; 4 < 7
    EXPECT_EQ(planet->_level, 2);
    EXPECT_EQ(planet->_currentExp, 4);
    planet->AddExp(0);  // still one more per pass
    EXPECT_EQ(planet->_currentExp, 5);
}

TEST_F(Planets, LevelUpRaisesCapAndRefreshesTheOwner) {
    auto planet = OwnedPlanet(2);
    planet->_maxUnit = 3;
    // Brings the side's total in line with the cap that was just changed by hand, so that the 4
    // below can be credited to LevelUp.
    user->GetPlayData()->_player[2]->UpdateMaxUnit();
    planet->_bonusResource = 20;
    planet->LevelUp();
    EXPECT_EQ(planet->_maxUnit, 4);
    EXPECT_EQ(Side(2)->_maxUnit.Value(), 4);
    // 20 bonus + 10 x 1 for the new level + 10 = 40.
    EXPECT_EQ(planet->_resourcePerTurn, 40);
}

TEST_F(Planets, PlayerPlanetWaitsForTheChoice) {
    auto planet = OwnedPlanet(0);
    Option(PlanetLVType::Expansion, 0);
    planet->LevelUp();
    // For team 0 LevelUp just parks the planet in GameState::_planetUp, where the player's choice
    // can be picked up. An opponent's planet applies an option within the call and leaves this
    // null.
    EXPECT_EQ(GameState::_planetUp, planet);
    EXPECT_TRUE(planet->_orbitalRegion.empty());  // nothing applied yet
}

TEST_F(Planets, OpponentPlanetTakesTheFirstOptionAtOnce) {
    auto planet = OwnedPlanet(1);
    // The row unlocks at level 1, the level that the planet reaches in LevelUp, so it is on offer
    // at that moment.
    Option(PlanetLVType::DefenseBoost, 1);
    Sort<PlanetLevel>();
    planet->LevelUp();
    EXPECT_FLOAT_EQ(planet->_defBoost, 1.5f);
    EXPECT_TRUE(h.log.Contains("행성 방어 업!"));
    EXPECT_EQ(GameState::_planetUp, nullptr);
}

TEST_F(Planets, FlagshipPlanetPromotesItsWarden) {
    auto planet = OwnedPlanet(1, GridType::PlanetWarden);
    auto warden = UnitOn(Point(0, 0), 1, ShipType::Warden);
    // The limit of 1 lets the first promotion through and stops the second. A promotion adds
    // _addHP to the hit points: 100 + 5 = 105.
    tuning->_shipMaxPromotionLevel = 1;
    planet->LevelUp();
    EXPECT_EQ(warden->_upgrade, 1);
    EXPECT_EQ(warden->_hp, 105);
    planet->LevelUp();
    EXPECT_EQ(warden->_upgrade, 1);  // at the maximum
}

// Rows whose unlock level equals the planet's level take the places first. Here two of them fill
// the offer, so the rows for levels 0 and 1 get no place and the row for level 3 is still locked.
// The loop shows that chance plays no part.
TEST_F(Planets, OfferAlwaysHoldsTheOptionsUnlockedNow) {
    auto planet = OwnedPlanet(1);
    planet->_level = 2;
    Option(PlanetLVType::Expansion, 0, false, "plv_a");
    Option(PlanetLVType::AttackBoost, 1, false, "plv_b");
    Option(PlanetLVType::DefenseBoost, 2, false, "plv_c");
    Option(PlanetLVType::ProductionBoost, 2, false, "plv_d");
    Option(PlanetLVType::UnitCapIncrease, 3, false, "plv_e");
    Sort<PlanetLevel>();
    for (int i = 0; i < 5; ++i) {
        auto offer = planet->GetRandomOptions();
        ASSERT_EQ(offer.size(), 2u);
        EXPECT_EQ(offer[0]->id, "plv_d");  // reverse table order
        EXPECT_EQ(offer[1]->id, "plv_c");
    }
}

TEST_F(Planets, OfferUnderASeededRandom) {
    auto planet = OwnedPlanet(1);
    // No row unlocks at exactly level 3, so both places are drawn from the rows already open. The
    // DefenseBoost row needs level 5 and stays out of the pool.
    planet->_level = 3;
    Option(PlanetLVType::Expansion, 0);
    Option(PlanetLVType::ProductionBoost, 1);
    Option(PlanetLVType::UnitCapIncrease, 1);
    Option(PlanetLVType::AttackBoost, 2);
    Option(PlanetLVType::DefenseBoost, 5);
    Sort<PlanetLevel>();
    // Rows sorted by id: AttackBoost, DefenseBoost, Expansion, ProductionBoost, UnitCapIncrease.
    // With this seed the draws are: boost amount, cap amount, then two picks from the pool.
    engine::Random::InitState(7);
    // A second generator with the same seed replays the sequence. It must make the same draws in
    // the same order as GetRandomOptions; one draw more or less would shift all that follow.
    engine::Random probe(7);
    // The upper bound is exclusive, so the boost is 1 to 3 and the cap 1 or 2.
    int boost = probe.Range(1, 4);
    int cap = probe.Range(1, 3);
    std::vector<std::string> pool{"plv_AttackBoost", "plv_Expansion", "plv_ProductionBoost",
                                  "plv_UnitCapIncrease"};
    std::vector<std::string> want;
    for (int k = 0; k < 2; ++k) {
        size_t pick = size_t(probe.Range(0, int(pool.size())));
        want.push_back(pool[pick]);
        // A picked row leaves the pool, so it cannot be offered twice. The others keep their
        // order, which the next index depends on.
        pool.erase(pool.begin() + std::ptrdiff_t(pick));
    }
    auto offer = planet->GetRandomOptions();
    ASSERT_EQ(offer.size(), 2u);
    EXPECT_EQ(offer[0]->id, want[0]);
    EXPECT_EQ(offer[1]->id, want[1]);
    // The drawn amounts are written into the table rows themselves, whether or not those rows end
    // up in the offer.
    EXPECT_EQ(PlanetLevel::GetPlanetLevel(PlanetLVType::ProductionBoost)->_addRatio, boost);
    EXPECT_EQ(PlanetLevel::GetPlanetLevel(PlanetLVType::UnitCapIncrease)->_addRatio, cap);
    EXPECT_TRUE(h.log.Contains("plvList(초기) : 5"));
}

// Three of the four rows drop out: the planet is no flagship planet, its side is at the unit cap,
// and Expansion was already taken. An offer may therefore hold fewer than two rows.
TEST_F(Planets, OfferLeavesOutWhatThePlanetCannotTake) {
    auto planet = OwnedPlanet(1);
    planet->_level = 1;
    Option(PlanetLVType::WardenMobilization, 0);
    Option(PlanetLVType::RandomProduction, 0);
    Option(PlanetLVType::Expansion, 0, true);
    Option(PlanetLVType::AttackBoost, 0);
    Sort<PlanetLevel>();
    planet->_onlyOneLevelList = {PlanetLVType::Expansion};
    Side(1)->_maxUnit.SetValue(0);  // at its unit cap
    for (int i = 0; i < 10; ++i) {
        auto offer = planet->GetRandomOptions();
        ASSERT_EQ(offer.size(), 1u);
        EXPECT_EQ(offer[0]->_type, PlanetLVType::AttackBoost);
    }
    EXPECT_TRUE(h.log.Contains("plvList(1회성)[1] : (Expansion) : 3"));
    // Below the cap the free unit may be offered; a flagship planet may deploy its Warden.
    Side(1)->_maxUnit.SetValue(3);
    planet->_type = GridType::PlanetWarden;
    planet->_onlyOneLevelList.clear();
    std::set<PlanetLVType> seen;
    // Two of four rows are drawn per offer, so with even picks a given row misses all 60 offers
    // with a chance of about 1 in 2^60.
    for (int i = 0; i < 60; ++i)
        for (auto& row : planet->GetRandomOptions()) seen.insert(row->_type);
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(Planets, OneTimeOptionIsRecordedOnce) {
    auto planet = OwnedPlanet(1);
    auto expansion = Option(PlanetLVType::Expansion, 0, true);
    auto boost = Option(PlanetLVType::AttackBoost, 0, false);
    planet->ApplyLevelUp(*expansion);
    // Applying the one-time option again must not add a second entry. AttackBoost is repeatable
    // and is not recorded at all.
    planet->ApplyLevelUp(*expansion);
    planet->ApplyLevelUp(*boost);
    EXPECT_EQ(planet->_onlyOneLevelList, (std::vector<PlanetLVType>{PlanetLVType::Expansion}));
    EXPECT_TRUE(h.log.Contains("++++++++++++ AddPlanetLVType[1] : Expansion"));
    EXPECT_TRUE(h.log.Contains("_onlyOneLevelList : (Expansion)"));
}

TEST_F(Planets, ProductionBoostAndUnitCap) {
    auto planet = OwnedPlanet(0);
    planet->_level = 2;
    // The argument counts in tens: 3 adds 30 to the bonus, and the income and the player's
    // _addStar are refreshed in the same call.
    planet->ProductionBoost(3);
    EXPECT_EQ(planet->_bonusResource, 30);
    EXPECT_EQ(planet->_resourcePerTurn, 60);  // 30 + 20 + 10
    EXPECT_EQ(user->GetPlayData()->_addStar.Value(), 60);
    EXPECT_TRUE(h.log.Contains("생산 보너스 : +30"));
    int before = planet->_maxUnit;
    planet->UnitCapIncrease(2);
    // The side's total follows the planet's cap at once, without a call to UpdateMaxUnit from
    // here.
    EXPECT_EQ(Side(0)->_maxUnit.Value(), before + 2);
}

TEST_F(Planets, WardenMobilizationDeploysTheFlagship) {
    auto planet = OwnedPlanet(1, GridType::PlanetWarden);
    // The Warden stands on the planet's own cell, which is where the planet can find it.
    auto warden = UnitOn(Point(0, 0), 1, ShipType::Warden);
    planet->WardenMobilization();
    EXPECT_TRUE(warden->_isDeploy);
}

TEST_F(Planets, ExpansionTakesOnlyFreeNonPlanetCells) {
    auto planet = OwnedPlanet(1);
    planet->_orbitalRegion = {Point(0, 0)};
    Cell(Point(1, 0), GridType::Star);     // a planet cell: never taken
    Cell(Point(0, 1), GridType::None, 2);  // owned by another side
    // An unexplored cell is still free to take; being hidden affects the tile that is shown, not
    // the ownership.
    Cell(Point(-1, 0), GridType::Asteroid)->_explorationType = GridData::kUnexplored;
    planet->Expansion();
    EXPECT_EQ(planet->_orbitalRegion,
              (std::vector<Point>{Point(0, 0), Point(-1, 1), Point(-1, 0), Point(-1, -1), Point(0, -1)}));
    EXPECT_EQ(user->GetGridInfo(Point(1, 0))->_teamID, -1);
    EXPECT_EQ(user->GetGridInfo(Point(0, 1))->_teamID, 2);
    auto taken = user->GetGridInfo(Point(-1, 1));
    EXPECT_EQ(taken->_teamID, 1);
    // The planet's id goes into the taken cell as well, so a look-up from anywhere in the
    // territory leads back to the planet.
    EXPECT_EQ(taken->_planetID, 1);
    EXPECT_EQ(taken->_explorationType, 8 + 8);  // team 1's colour index 8, plus 8
    // An opponent's territory in unexplored cells keeps the hidden tile.
    EXPECT_EQ(user->GetGridInfo(Point(-1, 0))->_explorationType, GridData::kUnexplored);

    // The next ring grows from every cell of the territory, in order.
    planet->Expansion();
    // A cell that has been taken is no longer free, so one that borders several territory cells is
    // added once.
    EXPECT_EQ(planet->_orbitalRegion.size(), 5u + 9u);
}

TEST_F(Planets, ExpansionStaysOnTheMap) {
    auto planet = OwnedPlanet(0);
    planet->_orbitalRegion = {Point(3, 3)};  // a corner of the 7 x 7 map
    // The number of records is compared because a plain GetGridInfo would create one for each
    // neighbour beyond the corner.
    size_t cells = user->GetGridDataDic().size();
    planet->Expansion();
    EXPECT_EQ(user->GetGridDataDic().size(), cells);
    for (const Point& p : planet->_orbitalRegion) EXPECT_TRUE(std::abs(p.x) <= 3 && std::abs(p.y) <= 3) << p;
}

TEST_F(Planets, ExpansionLeavesRecordsOffTheMapAlone) {
    // Look-ups (a search, a tap at the edge) have already made records for
    // points beyond the corner; they are still off the map.
    auto planet = OwnedPlanet(0);
    planet->_orbitalRegion = {Point(3, 3)};
    std::vector<Point> beyond;
    for (const Point& n : world->SearchArea(Point(3, 3)))
        if (std::abs(n.x) > 3 || std::abs(n.y) > 3) beyond.push_back(n);
    // Without neighbours beyond the edge the loops below would pass without checking anything.
    ASSERT_FALSE(beyond.empty());
    // The new records have team -1 and so look like free cells. Expansion has to tell by something
    // other than the owner that they are not on the map.
    for (const Point& n : beyond) user->GetGridInfo(n);
    planet->Expansion();
    for (const Point& n : beyond) {
        EXPECT_EQ(user->GetGridInfo(n)->_teamID, -1) << n;
        EXPECT_EQ(std::count(planet->_orbitalRegion.begin(), planet->_orbitalRegion.end(), n), 0) << n;
    }
    EXPECT_GT(planet->_orbitalRegion.size(), 1u) << "the cells on the map are still taken";
}

TEST_F(Planets, PlayerTerritoryOnBlockedTerrainGetsTheBlockedTile) {
    auto planet = OwnedPlanet(0);
    planet->_orbitalRegion = {Point(0, 0)};
    Cell(Point(1, 0), GridType::Ice);
    planet->Expansion();
    // The player's colour index is 0. Territory adds 8, and ice that the player cannot enter adds
    // 16 more, giving 24; the open cell gets just 0 + 8.
    EXPECT_EQ(user->GetGridInfo(Point(1, 0))->_explorationType, 0 + 8 + 16);
    EXPECT_EQ(user->GetGridInfo(Point(0, 1))->_explorationType, 8);
}

// The foe stands on the planet's own cell and the outside unit belongs to the owner, so neither
// the place nor the team is enough by itself.
TEST_F(Planets, BoostsReachOnlyTheOwnersUnitsOnTheTerritory) {
    auto planet = OwnedPlanet(1);
    planet->_orbitalRegion = {Point(1, 0)};
    auto own = UnitOn(Point(1, 0), 1);
    auto foe = UnitOn(Point(0, 0), 0);
    auto outside = UnitOn(Point(2, 2), 1);
    planet->AttackBoost();
    planet->DefenseBoost();
    EXPECT_FLOAT_EQ(own->_powBonus, 1.2f);
    EXPECT_FLOAT_EQ(own->_defBonus, 1.5f);
    EXPECT_FLOAT_EQ(foe->_powBonus, 1.0f);
    EXPECT_FLOAT_EQ(outside->_powBonus, 1.0f);
}

TEST_F(Planets, StarLinkUseRecoloursTheBuilding) {
    PlanetData planet(GridType::Planet, 0, Point(0, 0), 0);
    // Starts away from zero, so that the reset made by the failed look-up can be seen.
    Point cell(9, 9);
    EXPECT_FALSE(planet.GetPointStarLink(cell));
    EXPECT_EQ(cell, Point::zero);
    planet.SetUseStarLink(true);  // no building: only the flag
    EXPECT_TRUE(planet.UseStarLink());
    auto* link = engine::SceneObject::Create("link")->AddComponent<UIBuilding>();
    link->_grid = Point(1, -1);
    planet.SetStarLink(link);
    EXPECT_TRUE(planet.HasStarlink());
    EXPECT_TRUE(planet.GetPointStarLink(cell));
    EXPECT_EQ(cell, Point(1, -1));
    planet.SetUseStarLink(false);
    EXPECT_FALSE(planet.UseStarLink());
    // The link goes out after the object is destroyed and a step has run, without a call on the
    // planet. HasStarlink must therefore be asked again before the building is used.
    engine::Destroy(link->sceneObject());
    h.Step();
    EXPECT_FALSE(planet.HasStarlink());
}

TEST_F(Planets, BuildingsAddGasAndOncePerPlanetEntries) {
    auto planet = OwnedPlanet(0);
    auto refinery = std::make_shared<BuildingModel>();
    refinery->_type = BuildingType::GasRefinery;
    refinery->SettingID();
    refinery->_addAdvResource = 4;
    refinery->_onlyOneBuild = true;
    refinery->_addExp = 2;
    // AddBuilding is given just a type and takes the gas amount and the one-time flag from the
    // registered row.
    Register(refinery);
    planet->AddBuilding(BuildingType::GasRefinery);
    EXPECT_EQ(planet->_advResourcePerTurn, 4);
    EXPECT_EQ(planet->_onlyOneBuildList, (std::vector<BuildingType>{BuildingType::GasRefinery}));
    // Keeps the 2 points well below the need, so they stay readable in _currentExp and are not
    // spent on a level.
    planet->_maxExp = 10;
    planet->DoWaitAddExp(2);
    EXPECT_EQ(planet->_currentExp, 2);
    EXPECT_EQ(user->GetPlayData()->_addGas.Value(), 4);
    // A type without a row must end in a logged error and not in the use of a missing row.
    planet->AddBuilding(BuildingType::ExoStation);  // no such row
    EXPECT_TRUE(h.log.HasErrors());
}
