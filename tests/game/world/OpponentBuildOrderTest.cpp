// The opponents' own build order from the game's data, played on the world of
// the first chapter with the game's tables: the build slot places buildings on
// the opponent's territory, learns techs and produces ships, and over the first
// turns grows an economy without an error line.
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "engine/resources/Resources.h"
#include "framework/ModelList.h"
#include "framework/Pref.h"
#include "game/data/PlanetData.h"
#include "game/world/BuildOrderManager.h"

namespace gametest {
namespace {

class OpponentBuildOrder : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The game's own tables, tuning and orders in place of the fixture's rows.
        ClearAllTables();
        TuningAccess::Clear();
        engine::Resources::ClearCache();
        QXPackage::Pref<>::OnLoad();
        QXPackage::ModelList<>::OnLoad();
        auto orders = engine::Resources::Load<BuildOrderManager>("Model/BuildOrderManager");
        ASSERT_NE(orders, nullptr);
        orders->Init();
        user->_spaceUnitAll.clear();
        user->Init();  // first-run hangar: design 1 of every ship type

        mesh->_gridWidthCount = 33;
        mesh->_startPoint = Point(-16, 16);
        mesh->_grid.assign(33 * 33, 0);
        mesh->Init();
        state->_mapID = "campaign01";
        world->MakeStoryWorldAsync();
        for (int i = 0; i < 600 && !world->_buildDone; ++i) h.Step();
        ASSERT_TRUE(world->_buildDone);
        ASSERT_NE(controller->GetEnemyWarden(1), nullptr);
        controller->_turnOrder = 1;
    }

    void TearDown() override {
        BuildOrderManager::Clear();
        engine::Resources::ClearCache();
        WorldFixture::TearDown();
    }

    int NextEvents() const {
        int n = 0;
        for (const auto& line : h.log.Lines())
            if (line.text.find("receive 'NEXT'") != std::string::npos) ++n;
        return n;
    }

    // One build slot of team 1, as the scene graph starts it; true once it sent "NEXT".
    bool BuildSlot() {
        int before = NextEvents();
        GameController::AIBuilding();
        for (int i = 0; i < 600 && NextEvents() == before; ++i) h.Step();
        return NextEvents() == before + 1;
    }

    // Error lines other than the art still to be made (object templates of the
    // art list load as bare objects until they exist).
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& line : h.log.Lines())
            if (line.level == engine::LogLevel::Error && line.text.rfind("resource 'Object/", 0) != 0)
                out.push_back(line.text);
        return out;
    }

    int Buildings(int team) {
        int n = 0;
        for (auto& planet : Side(team)->_ownedPlanets)
            for (const Point& p : planet->_orbitalRegion)
                if (user->GetGridInfo(p)->_buildingType != BuildingType::None) ++n;
        return n;
    }
};

TEST_F(OpponentBuildOrder, FirstSlotBuildsOnTheOpponentsTerritory) {
    int star = Side(1)->_star.Value();
    ASSERT_TRUE(BuildSlot());
    EXPECT_TRUE(h.log.Contains("[1]번팀 Building Time!"));
    EXPECT_GE(Buildings(1), 1) << "nothing built on the home planet's cells";
    EXPECT_TRUE(h.log.Contains("1차 건설 : "));
    EXPECT_LT(Side(1)->_star.Value(), star);
    EXPECT_FALSE(Side(1)->_learnedTech.empty()) << "the first harvester's tech is bought with it";
    EXPECT_EQ(Buildings(0), 0) << "the player's cells are left alone";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(OpponentBuildOrder, OverTheFirstTurnsTheOpponentGrowsAndArms) {
    size_t units = Side(1)->_unitList.size();
    for (int turn = 0; turn < 10; ++turn) {
        user->HarvestResources(0);
        ASSERT_TRUE(BuildSlot()) << "turn " << turn;
        h.StepSeconds(1);  // the new buildings' experience reaches the planet
    }
    EXPECT_GE(Buildings(1), 4) << "the first and second tier on the home planet";
    EXPECT_GE(Side(1)->_learnedTech.size(), 5u);
    EXPECT_GT(Side(1)->_unitList.size(), units) << "no ship produced";
    EXPECT_GE(Side(1)->_star.Value(), 0);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace gametest
