// Designer rows and the tuning asset load from data with enumeration names, and
// the start-up load files and sorts them.
#include <gtest/gtest.h>

#include "framework/Pref.h"
#include "tests/game/GameFixture.h"

using namespace gametest;

// Each test writes JSON resources, runs the start-up loader over them (ModelList for row files,
// Pref for the tuning asset) and reads the typed objects back through their static lookups. In the
// JSON, "type" names the class to build and "fields" fills its members by name. The resources must
// be written before OnLoad runs, since the loader works from what is there at that moment. A bad
// value does not stop the test: it shows up in the harness log, which is why the tests check the
// log as well as the rows.
class TableLoad : public GameFixture {};

TEST_F(TableLoad, RowsLoadWithMemberNamesAndAreSortedById) {
    // The cruiser row below names this file in "_upgradeCost" by its path without the extension,
    // so a working GetLevelUpCost also shows that the link between the two files was resolved.
    WriteResource("Model/Curves.json", R"([
        {"type": "QXPackage.Vorlane.LevelingCost", "name": "cruiserUpgrade",
         "fields": {"_maxLevel": 3, "_firstExp": 100, "_pow": 1, "_add": 50, "_costType": 10}}
    ])");
    // Cruiser 2 is written before cruiser 1 on purpose: only then do the order by id and the load
    // order differ, and both are checked below.
    WriteResource("Model/Ships.json", R"([
        {"type": "QXPackage.Vorlane.ShipModel", "name": "ship_Cruiser_2",
         "fields": {"id": "ship_Cruiser_2", "_type": "Cruiser", "_no": 2, "_techType": "Gas_b2", "_hp": 90,
                    "_size": {"x": 3, "y": 2}, "_weaponType": ["Missile", "Beam"], "_weakness": [10],
                    "_shipActionType": "Combat", "_purchaseCost": {"_type": 20, "_cost": 30},
                    "_upgradeCost": "Model/Curves"}},
        {"type": "QXPackage.Vorlane.ShipModel", "name": "ship_Cruiser_1",
         "fields": {"id": "ship_Cruiser_1", "_type": "Cruiser", "_no": 1, "_hp": 60}}
    ])");
    // This file holds a single row object instead of an array; the loader takes both shapes.
    WriteResource("Model/Buildings.json",
                  R"({"type": "QXPackage.Vorlane.BuildingModel", "name": "bd_GasRefinery",
        "fields": {"id": "bd_GasRefinery", "_type": "GasRefinery", "_buildType": "GasExtractor",
                   "_ambientPlanetType": "PlanetGas", "_techType": "Gas_a1", "_cost": 40, "_addAdvResource": 2}})");
    QXPackage::ModelList<>::OnLoad();
    EXPECT_FALSE(h.log.HasErrors());

    // The full row list is sorted by id, while the list per type keeps the order of the file, so
    // index 0 is cruiser 1 in the first and cruiser 2 in the second. Code that needs a certain
    // design must look it up by number, not by position.
    ASSERT_EQ(AllRows<ShipModel>().size(), 2u);
    EXPECT_EQ(AllRows<ShipModel>()[0]->id, "ship_Cruiser_1");
    ASSERT_EQ(ShipModel::_TypeList[ShipType::Cruiser].size(), 2u);
    EXPECT_EQ(ShipModel::_TypeList[ShipType::Cruiser][0]->id, "ship_Cruiser_2");  // load order

    auto ship = ShipModel::GetShip(ShipType::Cruiser, 2);
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->_techType, TechType::Gas_b2);
    EXPECT_EQ(ship->_size, Point(3, 2));
    EXPECT_EQ(ship->_weaponType, (std::vector<WeaponType>{WeaponType::Missile, WeaponType::Beam}));
    // Enumerations may also be given as numbers: the 10 in "_weakness" becomes Pulse, next to the
    // names used in "_weaponType".
    EXPECT_EQ(ship->_weakness, (std::vector<WeaponType>{WeaponType::Pulse}));
    EXPECT_EQ(ship->_shipActionType, ShipActionType::Combat);
    // The row has no such field, so this is the value the model starts with.
    EXPECT_EQ(ship->_maxCustomPartsCount, 10);
    EXPECT_EQ(ship->_purchaseCost._type, QXPackage::CostType::CashPoint);
    auto cost = ship->GetLevelUpCost(2);
    EXPECT_EQ(cost._type, QXPackage::CostType::Point);
    EXPECT_DOUBLE_EQ(cost._cost, 200);
    // The curve ends at "_maxLevel" 3, so level 4 gives a cost of type NotAvailable instead of a
    // price.
    EXPECT_EQ(ship->GetLevelUpCost(4)._type, QXPackage::CostType::NotAvailable);

    auto building = BuildingModel::GetBuilding(BuildingType::GasRefinery);
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(building->_buildType, BuildingType::GasExtractor);
    EXPECT_EQ(building->_ambientPlanetType, GridType::PlanetGas);
    EXPECT_EQ(building->GetScoreRate(), 1);
}

TEST_F(TableLoad, UnknownMemberNameIsReported) {
    // The id is spelled properly and only the "_type" value is not, so the logged text must come
    // from reading the enumeration.
    WriteResource("Model/Bad.json", R"({"type": "QXPackage.Vorlane.PlanetLevel", "name": "plv_Expansion",
        "fields": {"id": "plv_Expansion", "_type": "Expanson"}})");
    QXPackage::ModelList<>::OnLoad();
    EXPECT_TRUE(h.log.Contains("unknown enum name 'Expanson'"));
}

TEST_F(TableLoad, TuningAssetLoadsFromPref) {
    // Clearing first means that Instance() below can only return what OnLoad built from the
    // written file.
    TuningAccess::Clear();
    WriteResource("Pref/PrefGame.json", R"({"type": "QXPackage.Vorlane.PrefGame", "name": "PrefGame",
        "fields": {"_startRate": 0.75, "_teamColors": ["#FF0000", "#00FF00"], "_startingXP": 4,
                   "_flagBonus": [{"_flagId": "raKey", "_turnBonus": 5}],
                   "_prefWeaponType": [{"_type": "BeamInferno", "_spriteName": "inferno"}],
                   "_rewardAdsReward": {"_type": 20, "_cost": 5},
                   "_unitMoveEase": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}}})");
    QXPackage::Pref<>::OnLoad();
    auto loaded = PrefGame::Instance();
    ASSERT_NE(loaded, nullptr);
    EXPECT_FLOAT_EQ(loaded->_startRate, 0.75f);
    ASSERT_EQ(loaded->_teamColors.size(), 2u);
    // A colour of six hex digits has no alpha part and loads as fully opaque.
    EXPECT_EQ(loaded->_teamColors[1], (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(loaded->_flagBonus[0]._turnBonus, 5);
    // The entry is found by its weapon type, not by its place in the list.
    EXPECT_EQ(loaded->GetPrefWeaponType(WeaponType::BeamInferno)._spriteName, "inferno");
    EXPECT_EQ(loaded->_rewardAdsGemCountInDay, 3);  // the constructor's default stays
    EXPECT_EQ(loaded->_shipMaxPromotionLevel, 4);
    EXPECT_EQ(loaded->_unitMoveEase.length(), 2);
}

TEST_F(TableLoad, ChapterWithItsOpponentsAndComics) {
    WriteResource("Model/Chapters.json", R"({"type": "QXPackage.Vorlane.CampaignModel", "name": "campaign01",
        "fields": {"id": "campaign01", "_level": 3, "_hexMapId": "story01", "_openDay": 2,
                   "_openStoryAsset": {"guid": "0f3c"},
                   "_enemys": [{"_teamType": "Mir", "_fighter": 2, "_warden": 6}]}})");
    QXPackage::ModelList<>::OnLoad();
    EXPECT_FALSE(h.log.HasErrors());
    // The argument is not compared with "_level": the chapter is found under 0 although its level
    // is 3.
    auto chapter = CampaignModel::GetCampaign(0);
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->_openStoryAsset.AssetGUID(), "0f3c");
    // An asset reference left out of the row is still an object that can be asked; it just has no
    // valid key.
    EXPECT_FALSE(chapter->_closeStoryAsset.RuntimeKeyIsValid());
    ASSERT_EQ(chapter->_enemys.size(), 1u);
    EXPECT_EQ(chapter->_enemys[0]._teamType, TeamType::Mir);
    EXPECT_EQ(chapter->_enemys[0]._fighter, 2);
    // Ship types an opponent does not list count as 0.
    EXPECT_EQ(chapter->_enemys[0]._cruiser, 0);
    EXPECT_TRUE(chapter->HasEnemyNation(TeamType::Mir));
}
