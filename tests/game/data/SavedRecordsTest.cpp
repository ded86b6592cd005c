// The records of a game in progress and the designs go through the save file's
// format with their member names: what is saved comes back, run-time links do not.
#include <gtest/gtest.h>

#include <span>

#include "engine/services/NrbfReader.h"
#include "engine/services/NrbfWriter.h"
#include "game/data/OutfitCustomize.h"
#include "game/data/PartData.h"
#include "tests/game/GameFixture.h"

using namespace gametest;

namespace {

// Writes records to bytes with the save format and reads them back as new objects, then compares
// members one by one. Each test gives members values that differ from a new record's, including
// run-time ones that must not return, so a lost or wrongly kept member shows. Where the result
// alone cannot tell whether a member was written, the byte stream is searched for its name. The
// tests go from a single cell through a whole game, planets and units to a design with modules and
// parts.
template <class T>
std::shared_ptr<T> RoundTrip(const std::shared_ptr<T>& record) {
    std::vector<uint8_t> bytes;
    // EXPECT is used because googletest's ASSERT macros need a function returning void; the record
    // tests therefore check the result for null before using it.
    EXPECT_TRUE(engine::NrbfWriter::Write(record, bytes));
    engine::NrbfReader reader;
    std::shared_ptr<T> back;
    EXPECT_TRUE(reader.Read(std::span<const uint8_t>(bytes), back)) << reader.Error();
    return back;
}

// Whether the stream names a member (member names are written as length-prefixed text).
bool Names(const std::vector<uint8_t>& bytes, const std::string& member) {
    std::string text(bytes.begin(), bytes.end());
    // The length byte in front keeps a short name from matching the tail of a longer one:
    // "_parent" is searched with a leading 7. One byte holds lengths up to 127 in this format, so
    // longer names cannot be looked up this way.
    return text.find(char(member.size()) + member) != std::string::npos;
}

}  // namespace

class SavedRecords : public GameFixture {};

TEST_F(SavedRecords, CellKeepsItsSavedMembers) {
    auto cell = std::make_shared<GridData>(Point(-3, 4), 17);
    cell->_teamID = 2;
    cell->_type = GridType::PlenetRing;
    cell->_buildingType = BuildingType::StarLink;
    cell->_planetID = 5;
    cell->_shipID = 9;
    cell->_explorationType = 24;
    cell->_angle = 3;
    cell->_foundTeams = {2, 0};
    // These two are run-time state of the cell. They are set away from false and zero so that the
    // checks after reading show they were not carried over.
    cell->_movableArea = true;
    cell->_parent = Point(1, 1);
    auto back = RoundTrip(cell);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->_index, 17);
    EXPECT_EQ(back->_grid, Point(-3, 4));
    EXPECT_EQ(back->_teamID, 2);
    EXPECT_EQ(back->_type, GridType::PlenetRing);
    EXPECT_EQ(back->_buildingType, BuildingType::StarLink);
    EXPECT_EQ(back->_planetID, 5);
    EXPECT_EQ(back->_shipID, 9);
    EXPECT_EQ(back->_explorationType, 24);
    EXPECT_EQ(back->_angle, 3);
    EXPECT_EQ(back->_foundTeams, (std::vector<int32_t>{2, 0}));
    EXPECT_FALSE(back->_movableArea);
    EXPECT_EQ(back->_parent, Point::zero);

    // The cell is written again to look at the bytes themselves: a zero _parent after reading
    // would not show whether the writer left it out or the reader ignored it.
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(engine::NrbfWriter::Write(cell, bytes));
    EXPECT_TRUE(Names(bytes, "QXPackage.Vorlane.GridData"));
    EXPECT_TRUE(Names(bytes, "_explorationType"));
    EXPECT_TRUE(Names(bytes, "QXPackage.Vorlane.GridType"));
    EXPECT_FALSE(Names(bytes, "_unitInfo"));
    EXPECT_FALSE(Names(bytes, "_parent"));
}

TEST_F(SavedRecords, GameWithItsSides) {
    auto game = std::make_shared<HexaPlayData>("campaign03");
    game->_stageIndex = 2;
    game->_mapLevel = 7;
    game->_backgroundIndex = 1;
    game->_maxTurn = 40;
    game->_turn.SetValue(6);
    game->_addStar.SetValue(35);
    game->_addGas.SetValue(4);
    auto player = std::make_shared<UserState>(TeamType::None, 0);
    player->_star.SetValue(120);
    player->_gas.SetValue(8);
    player->_maxUnit.SetValue(6);
    // One combat score of 40 counts twice in the record, in _combatScore and in the total _score,
    // and both have to come back.
    player->UpdateScore(PlayerScores(0, ScoreType::Combat, Point::zero, 40));
    player->LearnedTech(TechType::Rock_0);
    // The tech order and the owned planets are links of the running game: after loading, the order
    // is None again and the list is empty.
    player->_learnTechOrder = GridType::Ice;
    player->_ownedPlanets.push_back(std::make_shared<PlanetData>());
    auto enemy = std::make_shared<UserState>(TeamType::Mir, 1);
    game->_player = {player, enemy};
    int events = 0;
    // The listener is attached before saving, so a count above 0 after AddTech on the copy would
    // mean that the subscription had travelled with the record.
    game->_onTechChange +=
        QXPackage::QXListener<int32_t, TechType>(this, [&](int32_t, TechType) { ++events; });

    auto back = RoundTrip(game);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->_gameID, "campaign03");
    EXPECT_EQ(back->_stageIndex, 2);
    EXPECT_EQ(back->_mapLevel, 7);
    EXPECT_EQ(back->_backgroundIndex, 1);
    EXPECT_EQ(back->_maxTurn, 40);
    EXPECT_EQ(back->_turn.Value(), 6);
    EXPECT_EQ(back->_addStar.Value(), 35);
    EXPECT_EQ(back->_addGas.Value(), 4);
    ASSERT_EQ(back->_player.size(), 2u);
    const auto& p = *back->_player[0];
    // The name is not set in this test; the side has it from its own construction.
    EXPECT_EQ(p._name, "Player");
    EXPECT_EQ(p._star.Value(), 120);
    EXPECT_EQ(p._gas.Value(), 8);
    EXPECT_EQ(p._maxUnit.Value(), 6);
    EXPECT_EQ(p._combatScore, 40);
    EXPECT_EQ(p._score.Value(), 40);
    EXPECT_EQ(p._learnedTech, (std::vector<TechType>{TechType::Rock_0}));
    EXPECT_EQ(p._pendingSkills.size(), 29u);
    EXPECT_TRUE(p._ownedPlanets.empty());
    EXPECT_EQ(p._learnTechOrder, GridType::None);
    const auto& e = *back->_player[1];
    EXPECT_EQ(e._teamType, TeamType::Mir);
    // The equipment is compared with the source side, since the test does not choose its contents.
    EXPECT_EQ(e._equipUnit.Keys(), enemy->_equipUnit.Keys());
    EXPECT_EQ(e._equipUnit.find(ShipType::Warden)->second, enemy->_equipUnit.find(ShipType::Warden)->second);
    back->AddTech(TechType::Gas_0, 1);
    EXPECT_EQ(events, 0);  // listeners are never saved
}

TEST_F(SavedRecords, PlanetAndUnit) {
    auto planet = std::make_shared<PlanetData>(GridType::PlanetWarden, 3, Point(2, -2), 1);
    planet->_teamID = 1;
    planet->_saveID = 4;
    planet->_level = 2;
    planet->_currentExp = 3;
    planet->_bonusResource = 20;
    planet->_advResourcePerTurn = 2;
    planet->_defBoost = 1.5f;
    planet->_useStarLink = true;
    // The two lists of enum values and the list of points check that a collection returns with its
    // elements and their order.
    planet->_onlyOneBuildList = {BuildingType::CosmicShelter};
    planet->_onlyOneLevelList = {PlanetLVType::Expansion, PlanetLVType::DefenseBoost};
    planet->_orbitalRegion = {Point(2, -2), Point(3, -2)};
    auto p = RoundTrip(planet);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->_type, GridType::PlanetWarden);
    EXPECT_EQ(p->_typeNo, 3);
    EXPECT_EQ(p->_grid, Point(2, -2));
    EXPECT_EQ(p->_modelNo, 1);
    // The 5, the 10 and the attack boost of 1.0 are not assigned above; they are values the planet
    // has on its own.
    EXPECT_EQ(p->_maxExp, 5);
    EXPECT_EQ(p->_resourcePerTurn, 10);
    EXPECT_FLOAT_EQ(p->_defBoost, 1.5f);
    EXPECT_FLOAT_EQ(p->_atkBoost, 1.0f);
    EXPECT_TRUE(p->_useStarLink);
    EXPECT_EQ(p->_onlyOneBuildList, planet->_onlyOneBuildList);
    EXPECT_EQ(p->_onlyOneLevelList, planet->_onlyOneLevelList);
    EXPECT_EQ(p->_orbitalRegion, planet->_orbitalRegion);

    auto unit = std::make_shared<SpaceUnitData>();
    unit->_type = ShipType::Cruiser2;
    unit->_no = 2;
    unit->_hp = 40;
    unit->_upgrade = 1;
    unit->_kills = 6;
    unit->_isDeploy = true;
    unit->_tempHP = 90;
    unit->_defMissile = 33;
    unit->_powBonus = 0.8f;
    unit->_saleRate = 0.7f;
    unit->_saveID = 12;
    // The unit's cell is not saved: it reads as zero after loading although it was (5, 5) before.
    unit->_currentGrid = Point(5, 5);
    auto u = RoundTrip(unit);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->_type, ShipType::Cruiser2);
    EXPECT_EQ(u->_no, 2);
    EXPECT_EQ(u->_hp, 40);
    EXPECT_EQ(u->_upgrade, 1);
    EXPECT_EQ(u->_kills, 6);
    EXPECT_TRUE(u->_isDeploy);
    EXPECT_EQ(u->_tempHP, 90);
    EXPECT_EQ(u->_defMissile, 33);
    EXPECT_FLOAT_EQ(u->_powBonus, 0.8f);
    EXPECT_FLOAT_EQ(u->_saleRate, 0.7f);
    EXPECT_EQ(u->_saveID, 12);
    EXPECT_EQ(u->_currentGrid, Point::zero);
}

TEST_F(SavedRecords, DesignWithModulesAndParts) {
    // The row is made first because the design is given only a type, a number and a level, while
    // its star cost is checked below.
    Ship(ShipType::Fighter2, 3, 50, 10, 10);
    auto design = std::make_shared<UnitData>(ShipType::Fighter2, 3, 4);
    // The last two arguments become the module's coordinates (1, 0). The Point(1, 2) belongs to
    // the module row and does not appear in the design's entry.
    design->EquipmentModule(*Module(ModuleType::Hp, 1, Point(1, 2)), 1, 0);
    auto part = std::make_shared<CustomPartInfo>("finA", 2);
    part->_pos = QXPackage::QXVector3(0.5f, -1, 2);
    part->_mirrorX = true;
    // The part list carries its own ship id, which is set by hand here to that of the design.
    design->_partList->_shipId = design->_shipID;
    design->_partList->_parts = {part, part};  // one part listed twice stays one record
    auto back = RoundTrip(design);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->_shipID, "ship_Fighter2_3");
    EXPECT_EQ(back->_level, 4);
    EXPECT_EQ(back->_starCost, 10);
    ASSERT_EQ(back->_moduleList.size(), 1u);
    EXPECT_EQ(back->_moduleList[0]->_moduleID, "md_Hp_1");
    EXPECT_EQ(back->_moduleList[0]->_unitID, "ship_Fighter2_3");
    EXPECT_EQ(back->_moduleList[0]->_coordinates, Point(1, 0));
    ASSERT_EQ(back->_partList->_parts.size(), 2u);
    // Comparing the shared pointers tests identity: two separate parts with equal contents would
    // fail.
    EXPECT_EQ(back->_partList->_parts[0], back->_partList->_parts[1]);
    EXPECT_EQ(back->_partList->_parts[0]->_pos, QXPackage::QXVector3(0.5f, -1, 2));
    EXPECT_TRUE(back->_partList->_parts[0]->_mirrorX);
    // The lists read back are different objects from the originals, so IsMatch has to compare what
    // they contain.
    EXPECT_TRUE(UnitData::IsMatch(back->_partList.get(), design->_partList.get()));
    EXPECT_TRUE(UnitData::IsMatch(&back->_moduleList, &design->_moduleList));

    auto outfit = std::make_shared<OutfitCustomize>();
    outfit->_linkedShipId = "ship_Fighter2_3";
    EXPECT_EQ(RoundTrip(outfit)->_linkedShipId, "ship_Fighter2_3");
    auto unused = std::make_shared<PartData>();
    unused->_tf._scale = Coord3D{1, 2, 3};
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_EQ(RoundTrip(unused)->_tf._scale, (Coord3D{1, 2, 3}));
}
