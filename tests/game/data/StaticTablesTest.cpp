// The rules the static tables carry: tech prices and the tech tree, ship stats
// per level, stage settings per level, module fit lists, building conditions.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/game/GameFixture.h"

using namespace gametest;

// Checks the rules attached to the static data rows: prices, prerequisites, growth per level,
// stage settings and building conditions. Tests register rows through the fixture helpers, change
// fields on the returned shared rows and then ask the row or its table for a result. Rules that
// depend on a side or a map also need NewGame, and for buildings Map, to be called first. Ids
// decide the sorted table order, while some lookups keep the order of registration.
class StaticTables : public GameFixture {};

TEST_F(StaticTables, TechCostGrowsWithOwnedPlanets) {
    NewGame();
    auto tech = TechRow(TechType::Gas_0, 7);
    EXPECT_EQ(tech->GetCost(0), 7);
    // A negative planet count adds nothing and takes nothing off.
    EXPECT_EQ(tech->GetCost(-1), 7);
    // The surcharge is a fifth of the base cost per owned planet, computed as one whole-number
    // division: 21 / 5 gives 4.
    EXPECT_EQ(tech->GetCost(3), 11);  // 7 + 21 / 5
    EXPECT_EQ(tech->GetCost(3, 0), 11);
    Learn(0, TechType::Ice_3);
    // Ice_3 multiplies the price by 0.6 after the surcharge has been added: 11 x 0.6 = 6.6.
    EXPECT_EQ(tech->GetCost(3, 0), 7);   // round(6.6)
    EXPECT_EQ(tech->GetCost(3, 1), 11);  // only the side that learned Ice_3 pays less
    tech->_cost = 5;
    EXPECT_EQ(tech->GetCost(0, 0), 3);  // round(3.0)
}

TEST_F(StaticTables, TechCostTextWithPlanetSurchargeAndIce3) {
    NewGame();
    auto tech = TechRow(TechType::Star_a1, 12);
    EXPECT_EQ(tech->CostString(3, 0), "<sprite name=star>19");  // 12 + 36 / 5
    Learn(0, TechType::Ice_3);
    EXPECT_EQ(tech->CostString(3, 0), "<sprite name=star>11");  // round(11.4)
    // Without a side no discount applies, although side 0 has learned Ice_3.
    EXPECT_EQ(tech->CostString(3), "<sprite name=star>19");
    tech->_cost = 2000;
    // Amounts from a thousand up are printed with a comma between the groups.
    EXPECT_EQ(tech->CostString(0), "<sprite name=star>2,000");
}

TEST_F(StaticTables, TechIsLearnableWhenAnyPrerequisiteIsLearned) {
    NewGame();
    TechRow(TechType::Rock_0, 5);
    TechRow(TechType::Rock_a1, 5, {TechType::Rock_0});
    // This row names prerequisites that are registered after it, so links are kept as types and
    // looked up when asked.
    TechRow(TechType::Rock_3, 5, {TechType::Rock_a2, TechType::Rock_b2});
    TechRow(TechType::Rock_a2, 5, {TechType::Rock_a1});
    TechRow(TechType::Rock_b2, 5, {TechType::Rock_a1});
    // A tech without prerequisites can be learned at once.
    EXPECT_TRUE(Tech::IsLearnable(TechType::Rock_0, 0));
    EXPECT_FALSE(Tech::IsLearnable(TechType::Rock_a1, 0));
    EXPECT_FALSE(Tech::IsLearnable(TechType::Rock_3, 0));
    // Rock_b2 is given directly although its own prerequisite Rock_a1 is not learned. Rock_3 then
    // opens, because only its direct prerequisites are looked at and one of the two is enough.
    Learn(0, TechType::Rock_b2);
    EXPECT_TRUE(Tech::IsLearnable(TechType::Rock_3, 0));
    EXPECT_TRUE(Tech::IsLearnable("techRock-3", 0));
    EXPECT_FALSE(Tech::IsLearnable(TechType::Rock_3, 1));
    // None counts as learned, so rows that ask for no tech are not blocked by this check.
    EXPECT_TRUE(Tech::IsLearned(TechType::None, 1));
    EXPECT_TRUE(Tech::IsLearned(TechType::Rock_b2, 0));
    // An unknown side gets a plain false instead of failing.
    EXPECT_FALSE(Tech::IsLearned(TechType::Rock_b2, 7));  // no such side
}

TEST_F(StaticTables, FindRootTechFollowsFirstPrerequisites) {
    auto root = TechRow(TechType::Comet_0, 5);
    TechRow(TechType::Comet_a1, 5, {TechType::Comet_0});
    auto leaf = TechRow(TechType::Comet_a2, 5, {TechType::Comet_a1});
    // A tech without prerequisites is its own root.
    EXPECT_EQ(root->FindRootTech(), root);
    EXPECT_EQ(leaf->FindRootTech(), root);
    EXPECT_TRUE(root->IsRootTech());
    EXPECT_TRUE(leaf->IsFinalTech());
    EXPECT_EQ(Tech::GetIDToType("techComet-a2"), TechType::Comet_a2);

    // A loop of prerequisites has no root.
    auto a = TechRow(TechType::Gas_a1, 5, {TechType::Gas_b1});
    TechRow(TechType::Gas_b1, 5, {TechType::Gas_a1});
    // Following first prerequisites goes Gas_a1, Gas_b1, Gas_a1 and so on; the search has to
    // notice this and give up, or it would never end.
    EXPECT_EQ(a->FindRootTech(), nullptr);
}

TEST_F(StaticTables, MissingRowIsLoggedAndAbsent) {
    EXPECT_EQ(Tech::GetTech(TechType::Star_3), nullptr);
    // Tech and ship lookups treat a missing row as an error and log its id, besides returning
    // null.
    EXPECT_TRUE(h.log.Contains("QXPackage.Vorlane.Tech: no row 'techStar-3'"));
    EXPECT_EQ(ShipModel::GetShip(ShipType::Cruiser, 4), nullptr);
    EXPECT_TRUE(h.log.Contains("no row 'ship_Cruiser_4'"));
    // Lookups that may miss stay quiet.
    h.log.Clear();
    EXPECT_EQ(BuildingModel::GetBuilding(BuildingType::StarLink), nullptr);
    EXPECT_EQ(CampaignModel::GetCampaign(3), nullptr);
    EXPECT_EQ(HexaMapModel::GetHexaMap("nowhere"), nullptr);
    EXPECT_FALSE(h.log.HasErrors());
}

TEST_F(StaticTables, ShipStatsGrowEightPercentPerLevel) {
    auto ship = Ship(ShipType::Fighter, 1, 100, 25, 12);
    EXPECT_EQ(ship->GetPow(0), 25);
    EXPECT_EQ(ship->GetPow(5), 35);  // 5 x 0.08 x 25 = 10
    EXPECT_EQ(ship->GetHP(3), 124);  // 3 x 0.08 x 100 = 24
    // Growth is rounded on its own and then added to the base: 12 + 5.
    EXPECT_EQ(ship->GetDef(5), 17);  // 4.8 rounds to 5
    EXPECT_EQ(ship->GetStar(4), 14);
    // The gas cost grows by half a point per level on a base of 2, with halves rounded to even.
    // Level 1 therefore adds nothing, and levels 3 and 5 cost the same.
    EXPECT_EQ(ship->GetGas(1), 2);  // round(0.5) = 0
    EXPECT_EQ(ship->GetGas(3), 4);  // round(1.5) = 2
    EXPECT_EQ(ship->GetGas(5), 4);  // round(2.5) = 2
}

TEST_F(StaticTables, ShipRowsAreFiledByTypeInRegistrationOrder) {
    Ship(ShipType::Patrol, 2, 10, 1, 1);
    Ship(ShipType::Cruiser, 1, 10, 1, 1);
    Ship(ShipType::Patrol, 1, 10, 1, 1);
    ASSERT_EQ(ShipModel::_TypeList[ShipType::Patrol].size(), 2u);
    EXPECT_EQ(ShipModel::_TypeList[ShipType::Patrol][0]->id, "ship_Patrol_2");
    EXPECT_EQ(ShipModel::_TypeList[ShipType::Patrol][1]->id, "ship_Patrol_1");
    // Sorting orders the main table by id but leaves the lists per type alone, so Patrol design 2
    // stays ahead of design 1 there.
    Sort<ShipModel>();
    EXPECT_EQ(AllRows<ShipModel>().front()->id, "ship_Cruiser_1");
    EXPECT_EQ(ShipModel::_TypeList[ShipType::Patrol][0]->id, "ship_Patrol_2");
}

TEST_F(StaticTables, UpgradeStateScalesDesignOne) {
    Ship(ShipType::Cruiser, 1, 101, 20, 15);
    auto two = Ship(ShipType::Cruiser, 2, 0, 0, 0);
    two->_grade = 3;
    // The stats come from design 1 of the same type, which must already be registered, and
    // overwrite the zeros given here. Grade 3 multiplies them by 4.5, with halves rounded to even.
    two->UpgradeState();
    EXPECT_EQ(two->_hp, 454);  // round(454.5) = 454
    EXPECT_EQ(two->_pow, 90);
    EXPECT_EQ(two->_def, 68);  // round(67.5) = 68
}

TEST_F(StaticTables, StageSettingsByLevel) {
    StageModel stage;
    stage._maxTurn = 30;
    // One map name per size makes the random draw predictable, so the name tells which list was
    // used.
    stage._smallMap = {"s"};
    stage._mediumMap = {"m"};
    stage._largeMap = {"l"};
    stage._extraLargeMap = {"xl"};
    stage._megaMap = {"mega"};
    struct Case {
        int level;
        std::string map;
        int size;
        int maxTurn;
        size_t enemies;
    };
    // The size number drives the other settings: the turn limit is 30 + 10 x size and the number
    // of opponents equals the size, so level 29 gives size 3, 60 turns and 3 opponents. Levels
    // from 30 up share the largest ordinary size, while -10 selects the mega map with size 0, the
    // plain limit and no opponents.
    const Case cases[] = {
        {0, "s", 1, 40, 1},   {9, "s", 1, 40, 1},    {10, "m", 2, 50, 2},
        {29, "l", 3, 60, 3},  {30, "xl", 4, 70, 4},  {35, "xl", 4, 70, 4},
        {99, "xl", 4, 70, 4}, {200, "xl", 4, 70, 4}, {-10, "mega", 0, 30, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stage.GetRandomMap(c.level), c.map) << c.level;
        EXPECT_EQ(stage.GetMapSize(c.level), c.size) << c.level;
        EXPECT_EQ(stage.GetMaxTurn(c.level), c.maxTurn) << c.level;
        EXPECT_EQ(stage.GenerateEnemy(c.level).size(), c.enemies) << c.level;
        // The drawn opponents are also stored in the stage. One stage serves all cases, so this
        // shows that a new draw replaces the old list: the last case goes from 4 to 0.
        EXPECT_EQ(stage._enemys.size(), c.enemies);
    }
}

TEST_F(StaticTables, StageOpponentsAreDrawnFromTheThreeNations) {
    StageModel stage;
    std::set<TeamType> seen;
    // Level 30 draws four opponents from three nations, so a nation can appear more than once in a
    // stage. Sixty rounds make 240 draws, enough for all three to turn up.
    for (int i = 0; i < 60; ++i)
        for (TeamType t : stage.GenerateEnemy(30)) seen.insert(t);
    EXPECT_EQ(seen, (std::set<TeamType>{TeamType::Nakar, TeamType::Union, TeamType::Mir}));
}

TEST_F(StaticTables, EmptyLayoutBucketIsLoggedNotFatal) {
    StageModel stage;
    // An empty map list yields an empty name and a logged error, so callers must be ready for a
    // name that is empty.
    EXPECT_EQ(stage.GetRandomMap(5), "");
    EXPECT_TRUE(h.log.HasErrors());
    EXPECT_EQ(stage.GetBackground(), nullptr);
    EXPECT_EQ(stage.GetBackground(2), nullptr);
}

TEST_F(StaticTables, ModulesFitTheirShipTypes) {
    auto any = Module(ModuleType::Pow, 1, Point(1, 1));
    auto fighters = Module(ModuleType::Hp, 1, Point(1, 2));
    // An empty type list means the module fits any ship; filling it limits the module to the types
    // named.
    fighters->_unitType = {ShipType::Fighter, ShipType::Fighter2};
    Sort<ModuleModel>();
    auto forFighter = ModuleModel::GetModuleCompatibleList(ShipType::Fighter);
    auto forWarden = ModuleModel::GetModuleCompatibleList(ShipType::Warden);
    ASSERT_EQ(forFighter.size(), 2u);
    EXPECT_EQ(forFighter[0], fighters);  // table order: md_Hp_1 before md_Pow_1
    ASSERT_EQ(forWarden.size(), 1u);
    EXPECT_EQ(forWarden[0], any);

    auto data = any->MakeData(2, 1);
    EXPECT_EQ(data->_moduleID, "md_Pow_1");
    EXPECT_EQ(data->_coordinates, Point(2, 1));
    // MakeData only creates a placement. It counts as in use once a design has fitted it.
    EXPECT_FALSE(data->IsUsing());

    EXPECT_EQ(ModuleModel::ModuleTypeOrder(ModuleType::Pow), 10);
    EXPECT_EQ(ModuleModel::ModuleTypeOrder(ModuleType::Hp), 20);
    EXPECT_EQ(ModuleModel::ModuleTypeOrder(ModuleType::Def), 30);
    EXPECT_EQ(ModuleModel::ModuleTypeOrder(ModuleType::DefL), 40);
    EXPECT_EQ(ModuleModel::ModuleTypeOrder(ModuleType::Move), 50);
    EXPECT_EQ(ModuleModel::ModuleTypeOrder(ModuleType::Shipyard), 60);
    // Energy has the lowest order value, below the 10 of Pow.
    EXPECT_EQ(ModuleModel::ModuleTypeOrder(ModuleType::Energy), 0);
}

TEST_F(StaticTables, PlanetVariantsAreClampedOrDrawn) {
    auto row = std::make_shared<PlanetModel>();
    row->_type = GridType::Planet;
    row->SettingID();
    EXPECT_EQ(row->id, "planet_Planet_0");
    // With no variants there is no valid index to clamp to, so the result is an empty name.
    EXPECT_EQ(row->GetTemplate(0), "");  // no variants
    row->_template = {"a", "b", "c"};
    // Indexes outside the list are pulled to its nearest end: -4 becomes 0 and 9 becomes 2.
    EXPECT_EQ(row->GetTemplate(-4), "a");
    EXPECT_EQ(row->GetTemplate(1), "b");
    EXPECT_EQ(row->GetTemplate(9), "c");
    std::set<std::string> drawn;
    for (int i = 0; i < 50; ++i) drawn.insert(row->Template());
    EXPECT_EQ(drawn, (std::set<std::string>{"a", "b", "c"}));
    row->CopyTemplateToShowcase();
    // The showcase list now holds the same names in the same order, so index 2 gives the third.
    EXPECT_EQ(row->GetShowcaseTemplate(2), "c");
}

TEST_F(StaticTables, ChapterOpponentsAndNations) {
    CampaignModel chapter;
    chapter._enemys = {CosmicForce(TeamType::Mir), CosmicForce(TeamType::Union)};
    EXPECT_TRUE(chapter.HasEnemyNation(TeamType::Union));
    EXPECT_FALSE(chapter.HasEnemyNation(TeamType::Nakar));
    // The opponents set before are replaced, not extended: two become a single Nakar force with
    // one warden and one fighter2.
    chapter.TeamSetting();
    ASSERT_EQ(chapter._enemys.size(), 1u);
    EXPECT_EQ(chapter._enemys[0]._teamType, TeamType::Nakar);
    EXPECT_EQ(chapter._enemys[0]._warden, 1);
    EXPECT_EQ(chapter._enemys[0]._fighter2, 1);
}

// Fixture for building rules, which need a running game and a map as well as the row itself.
class BuildingConditions : public GameFixture {
protected:
    // A building on the cell (0, 0) of a fresh map with the player and one opponent.
    std::shared_ptr<BuildingModel> Building(BuildingType type) {
        // Each call starts a new game and map, so tests call this before they change cells or
        // teach a side a tech.
        NewGame();
        Map(3);
        auto row = std::make_shared<BuildingModel>();
        row->_type = type;
        row->SettingID();
        return Register(row);
    }
};

TEST_F(BuildingConditions, NoConditionAlwaysHolds) {
    auto row = Building(BuildingType::LunarColony);
    EXPECT_TRUE(row->RequireCondition(Point(0, 0)));
}

TEST_F(BuildingConditions, TerrainConditionIsTheCellItself) {
    auto row = Building(BuildingType::MeteorOutpos);
    row->_gridType = GridType::Asteroid;
    row->_ambientPlanetType = GridType::Star;  // ignored once a terrain is asked
    Cell(Point(1, 0), GridType::Star);
    // The Star next door would satisfy the neighbour rule, but the row asks for Asteroid terrain
    // and its own cell does not have it yet.
    EXPECT_FALSE(row->RequireCondition(Point(0, 0)));
    Cell(Point(0, 0), GridType::Asteroid);
    EXPECT_TRUE(row->RequireCondition(Point(0, 0)));
}

TEST_F(BuildingConditions, NeighbourConditions) {
    auto row = Building(BuildingType::StellarHub);
    // Both neighbour wishes are set, and meeting either one is enough.
    row->_ambientBuildType = BuildingType::SolarCollector;
    row->_ambientPlanetType = GridType::Star;
    EXPECT_FALSE(row->RequireCondition(Point(0, 0)));
    Cell(Point(-1, -1), GridType::Star);  // lower left of an even row
    EXPECT_TRUE(row->RequireCondition(Point(0, 0)));
    // Setting the cell again without a type clears the Star, so the later success can only come
    // from the neighbouring building.
    Cell(Point(-1, -1));
    EXPECT_FALSE(row->RequireCondition(Point(0, 0)));
    user->GetGridInfo(Point(1, 0))->_buildingType = BuildingType::SolarCollector;
    EXPECT_TRUE(row->RequireCondition(Point(0, 0)));
    // The collector at (1, 0) does not count for a cell that is not next to it.
    EXPECT_FALSE(row->RequireCondition(Point(3, 3)));
}

TEST_F(BuildingConditions, TechAndOncePerPlanet) {
    auto row = Building(BuildingType::CosmicShelter);
    row->_techType = TechType::Star_a1;
    row->_onlyOneBuild = true;
    auto cell = user->GetGridInfo(Point(0, 0));
    // This check combines the terrain and neighbour rules with the tech, and the tech is looked up
    // for the side given.
    EXPECT_FALSE(row->RequireConditionNTech(Point(0, 0), 0));
    Learn(0, TechType::Star_a1);
    EXPECT_TRUE(row->RequireConditionNTech(Point(0, 0), 0));
    // The full check adds the rule of one building per planet. That needs a planet number on the
    // cell and a record under that number, and lacking either refuses the building.
    EXPECT_FALSE(row->RequireAllCondition(Point(0, 0), 0));  // no planet on the cell
    cell->_planetID = 4;
    EXPECT_FALSE(row->RequireAllCondition(Point(0, 0), 0));  // planet record missing
    auto planet = std::make_shared<PlanetData>(GridType::Planet, 0, Point(0, 0), 0);
    user->_planetDic[4] = planet;
    EXPECT_TRUE(row->RequireAllCondition(Point(0, 0), 0));
    planet->_onlyOneBuildList.push_back(BuildingType::CosmicShelter);
    EXPECT_FALSE(row->RequireAllCondition(Point(0, 0), 0));
    // The shelter is still in the planet's list, but the list is not consulted once the row drops
    // the limit.
    row->_onlyOneBuild = false;
    EXPECT_TRUE(row->RequireAllCondition(Point(0, 0), 0));
}

TEST_F(BuildingConditions, HighBuildingsAndScoreRate) {
    auto row = Building(BuildingType::MeteorOutpos);
    for (BuildingType t :
         {BuildingType::MeteorFortress, BuildingType::GasRefinery, BuildingType::CryoFacility,
          BuildingType::CometObservatory, BuildingType::StellarHub}) {
        // Only the type is changed and the id is not rebuilt, so the answer depends on the type
        // alone.
        row->_type = t;
        EXPECT_TRUE(row->CheckHighBuild()) << int(t);
    }
    for (BuildingType t : {BuildingType::MeteorOutpos, BuildingType::CometObservatory2,
                           BuildingType::StellarHub2, BuildingType::StarLink}) {
        row->_type = t;
        EXPECT_FALSE(row->CheckHighBuild()) << int(t);
    }
    row->_addExp = 3;
    EXPECT_EQ(row->GetScoreRate(), 3);
    row->_addAdvResource = 2;
    // An advanced resource amount of 2 raises the rate by 1, not by 2.
    EXPECT_EQ(row->GetScoreRate(), 4);
}
