// Table ids and localisation keys are built from the enumeration member names.
#include <gtest/gtest.h>

#include "game/data/PrefShip.h"
#include "game/data/TechEffect.h"
#include "game/data/UnitData.h"
#include "tests/game/GameFixture.h"

using namespace gametest;

// Checks that table ids, icon names and text keys follow from enumeration members, so renaming a
// member changes the keys that data and translations must use. The first tests call the static id
// builders and need no game state. The later ones build rows, let them set their ids, and read the
// names back as bare keys because no translation table is loaded. Each expected string is spelled
// out, except for the tech ids, which are also rebuilt from group and member names.
TEST(TableIds, AreBuiltFromMemberNames) {
    struct Case {
        std::string got;
        std::string want;
    };
    // A value without a member name falls back to its number, as in bd_7. Campaign numbers start
    // at zero but are printed from one with at least two digits: 0 gives 01, 9 gives 10 and 99
    // gives 100.
    const Case cases[] = {
        {BuildingModel::MakeId(BuildingType::StarLink), "bd_StarLink"},
        {BuildingModel::MakeId(BuildingType::MeteorOutpos), "bd_MeteorOutpos"},
        {BuildingModel::MakeId(static_cast<BuildingType>(7)), "bd_7"},
        {EnvModel::MakeId(GridType::Asteroid), "env_Asteroid"},
        {MineralModel::MakeId(MineralType::Fe), "mineral_Fe"},
        {ModuleModel::MakeId(ModuleType::Pow, 1), "md_Pow_1"},
        {PlanetLevel::MakeId(PlanetLVType::Expansion), "plv_Expansion"},
        {PlanetModel::MakeId(GridType::PlanetGas, 0), "planet_PlanetGas_0"},
        {PlanetModel::MakeId(GridType::PlenetRing, 0), "planet_PlenetRing_0"},
        {ShipModel::MakeId(ShipType::Warden, 1), "ship_Warden_1"},
        {UnitData::GetShipId(ShipType::Cruiser2, 1), "ship_Cruiser2_1"},
        {CampaignModel::MakeId(0), "campaign01"},
        {CampaignModel::MakeId(9), "campaign10"},
        {CampaignModel::MakeId(99), "campaign100"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(TableIds, TechIdsComeFromTheFixedTable) {
    EXPECT_EQ(Tech::GetTypeToID(TechType::Rock_0), "techRock-0");
    EXPECT_EQ(Tech::GetTypeToID(TechType::Gas_a1), "techGas-a1");
    EXPECT_EQ(Tech::GetTypeToID(TechType::Star_b2), "techStar-b2");
    EXPECT_EQ(Tech::GetTypeToID(TechType::Comet_3), "techComet-3");
    // Tech values are ten times the group plus the member's place, so 35 is group 3, Ice, and
    // place 5, the member 3.
    EXPECT_EQ(Tech::GetTypeToID(static_cast<TechType>(35)), "techIce-3");
    EXPECT_EQ(Tech::GetTypeToID(TechType::None), "");
    // Places run from 0 to 5 within groups 1 to 5. 16 and 29 fall between groups, 56 after the
    // last and 9 before the first, so they have no id.
    EXPECT_EQ(Tech::GetTypeToID(static_cast<TechType>(16)), "");
    EXPECT_EQ(Tech::GetTypeToID(static_cast<TechType>(29)), "");
    EXPECT_EQ(Tech::GetTypeToID(static_cast<TechType>(56)), "");
    EXPECT_EQ(Tech::GetTypeToID(static_cast<TechType>(9)), "");
    // Every one of the 30 nodes has its own id of the form tech{Group}-{member}.
    const char* groups[] = {"Rock", "Gas", "Ice", "Comet", "Star"};
    const char* members[] = {"0", "a1", "a2", "b1", "b2", "3"};
    // This walks the values 10 to 15, 20 to 25 and on to 55, so a swapped or missing entry in the
    // table would show up.
    for (int g = 0; g < 5; ++g)
        for (int m = 0; m < 6; ++m)
            EXPECT_EQ(Tech::GetTypeToID(static_cast<TechType>(10 * (g + 1) + m)),
                      std::string("tech") + groups[g] + "-" + members[m]);
}

TEST(TableIds, ShipTypeIconNames) {
    EXPECT_EQ(PrefGame::GetShipTypeIconName(ShipType::Warden), "warden");
    // Only the first letter becomes lower case; the capital inside the name stays.
    EXPECT_EQ(PrefGame::GetShipTypeIconName(ShipType::WardenKiller), "wardenKiller");
    EXPECT_EQ(PrefGame::GetShipTypeIconName(ShipType::Fighter2), "fighter2");
    EXPECT_EQ(PrefGame::GetShipTypeIconName(ShipType::Observer), "observer");
    // Values without an icon give an empty name.
    for (int v : {0, 32, 60, 70, 80})
        EXPECT_EQ(PrefGame::GetShipTypeIconName(static_cast<ShipType>(v)), "") << v;
}

class LocalisationKeys : public GameFixture {};

// Without a localisation table every lookup shows its key, which makes the keys visible.
TEST_F(LocalisationKeys, FollowTheRowIds) {
    auto building = std::make_shared<BuildingModel>();
    building->_type = BuildingType::GasRefinery;
    building->SettingID();
    EXPECT_EQ(building->id, "bd_GasRefinery");
    EXPECT_EQ(building->GetName(), "bd_GasRefinery");
    EXPECT_EQ(building->GetDesc(), "d_bd_GasRefinery");

    auto tech = TechRow(TechType::Rock_a1, 5);
    tech->_categoryId = "rock";
    EXPECT_EQ(tech->Name(), "t-techRock-a1");
    EXPECT_EQ(tech->Desc(), "td-techRock-a1");
    EXPECT_EQ(tech->CaterogyName(), "tc-rock");
    // A building has no category of its own: it shows that of its tech, so the tech row must be
    // registered. With no tech the category text is empty.
    building->_techType = TechType::Rock_a1;
    EXPECT_EQ(building->GetCategoryName(), "tc-rock");
    building->_techType = TechType::None;
    EXPECT_EQ(building->GetCategoryName(), "");

    auto option = std::make_shared<PlanetLevel>();
    option->_type = PlanetLVType::Expansion;
    // Despite its name, this call builds the id from the type and also fills the category. No
    // object name has been set here.
    option->ObjectNameToID();
    EXPECT_EQ(option->id, "plv_Expansion");
    EXPECT_EQ(option->_categoryId, "Expansion");
    EXPECT_EQ(option->Name(), "plv-plv_Expansion");
    EXPECT_EQ(option->CaterogyName(), "plvc-Expansion");
    EXPECT_EQ(option->Desc(), "plvd-plv_Expansion");

    auto effect = std::make_shared<TechEffect>();
    // For a tech effect the id does come from the object name, so the name must be set before the
    // id is made.
    effect->setName("teRockMove");
    effect->ObjectNameToID();
    EXPECT_EQ(effect->Name(), "te-teRockMove");
    EXPECT_EQ(effect->Desc(), "ted-teRockMove");

    auto part = std::make_shared<ShipCustomParts>();
    part->id = "wingA";
    EXPECT_EQ(part->Name(), "cp-wingA");

    PrefShip ship;
    ship._type = ShipType::Fighter2;
    EXPECT_EQ(ship._typeName(), "Fighter2");
    PrefGame::PrefWeaponType weapon;
    weapon._type = WeaponType::BeamInferno;
    EXPECT_EQ(weapon._typeName(), "BeamInferno");
}

TEST_F(LocalisationKeys, LevelOptionDescriptionsShowTheirAmount) {
    auto boost = Option(PlanetLVType::ProductionBoost, 0);
    boost->_addRatio = 2;
    // The shown amount depends on the type: a stored 2 reads as +10 for the production boost but
    // stays +2 for the unit cap. The brackets hold the range for that type.
    EXPECT_EQ(boost->Desc(), "plvd-plv_ProductionBoost +10[5~15]");
    auto cap = Option(PlanetLVType::UnitCapIncrease, 0);
    cap->_addRatio = 2;
    EXPECT_EQ(cap->Desc(), "plvd-plv_UnitCapIncrease +2[1~2]");
}

TEST_F(LocalisationKeys, StageMapSizeTexts) {
    StageModel stage;
    EXPECT_EQ(stage.GetMapSizeToString(0), "mapSize1");
    EXPECT_EQ(stage.GetMapSizeToString(15), "mapSize2");
    EXPECT_EQ(stage.GetMapSizeToString(29), "mapSize3");
    EXPECT_EQ(stage.GetMapSizeToString(30), "mapSize4");
    EXPECT_EQ(stage.GetMapSizeToString(200), "mapSize4");
    // The text number equals the map size for ordinary levels, but the mega map, whose size is 0,
    // uses mapSize5.
    EXPECT_EQ(stage.GetMapSizeToString(-10), "mapSize5");
}
