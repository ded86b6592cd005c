// The records of a running game need no turn controller: the economy and the
// map records follow the game context's mode alone, and a score raised with no
// controller only lands on its side.
#include <gtest/gtest.h>

#include <memory>

#include "game/data/GameContext.h"
#include "tests/game/GameFixture.h"

using namespace gametest;

namespace {

// Runs the user's map, economy and score operations in a scene without a turn controller. The
// fixture builds two games with the same sides and sets the context to mode 1, so calls without a
// mode must land in the stage game. The tests then read the other game to show that nothing leaked
// into it.
class RecordsWithoutController : public GameFixture {
protected:
    // googletest constructs the fixture before it calls SetUp, so the flag is in place when the
    // base SetUp runs.
    RecordsWithoutController() { withController = false; }

    // A story game and a stage game side by side; the context plays the stage.
    void SetUp() override {
        GameFixture::SetUp();
        // The loop takes the addresses of the two shared pointers so that it can replace the games
        // themselves. Sides are pushed in team order, because the accessors below use the team
        // number as the index into _player.
        for (auto* game : {&user->_playData, &user->_playStageData}) {
            *game = std::make_shared<HexaPlayData>(game == &user->_playData ? "story" : "stage");
            (*game)->_player.push_back(std::make_shared<UserState>(TeamType::None, 0));
            (*game)->_player.push_back(std::make_shared<UserState>(TeamType::Nakar, 1));
        }
        GameContext::_gameMode = 1;
    }
    // The index is not checked: only teams 0 and 1 exist here.
    std::shared_ptr<UserState> StageSide(int team) { return user->_playStageData->_player[size_t(team)]; }
    std::shared_ptr<UserState> StorySide(int team) { return user->_playData->_player[size_t(team)]; }
};

}  // namespace

TEST_F(RecordsWithoutController, TheSceneHasNoTurnController) {
    EXPECT_EQ(GameController::Instance(), nullptr);
    EXPECT_EQ(GameController::_gameMode, 1) << "the controller's name reads the context";
}

TEST_F(RecordsWithoutController, MapRecordsFollowTheContextsMode) {
    auto cell = std::make_shared<GridData>(Point(2, 3), 10);
    user->SetGridInfo(Point(2, 3), cell);
    EXPECT_EQ(user->GetGridInfo(Point(2, 3)), cell);
    EXPECT_EQ(user->GetGridInfo(Point(2, 3), 1), cell);
    EXPECT_NE(user->GetGridInfo(Point(2, 3), 0), cell) << "the story map is untouched";

    // No mode is passed on creation, yet the planet is found under mode 1 and the mode 0
    // dictionary stays empty.
    auto planet = user->CreatePlanetData(GridType::Planet, Point(2, 3));
    ASSERT_NE(planet, nullptr);
    EXPECT_EQ(user->GetPlanetData(planet->_saveID), planet);
    EXPECT_EQ(user->GetPlanetData(planet->_saveID, 1), planet);
    EXPECT_TRUE(user->GetPlanetDataDic(0).empty());

    auto ship = user->CreateSpaceShipData(ShipType::Patrol, 1, 1);
    EXPECT_EQ(user->GetSpaceShipData(ship->_saveID), ship);
    EXPECT_EQ(user->GetSpaceShipData(ship->_saveID, 0), nullptr);

    // A flagship is put in the list first, otherwise the later check for an empty list would pass
    // without InitGridInfo clearing anything.
    GameContext::_myWarden.emplace_back(engine::SceneObject::Create("warden")->AddComponent<GridMover>());
    user->InitGridInfo(1);
    EXPECT_NE(user->GetGridInfo(Point(2, 3)), cell) << "a new world starts from empty cells";
    EXPECT_TRUE(user->GetPlanetDataDic(1).empty());
    EXPECT_TRUE(GameContext::_myWarden.empty()) << "a new world forgets the flagships";
}

TEST_F(RecordsWithoutController, EconomyFollowsTheContextsMode) {
    StageSide(0)->_star.SetValue(30);
    StageSide(0)->_gas.SetValue(4);
    StorySide(0)->_star.SetValue(30);
    StorySide(0)->_gas.SetValue(4);

    // 30 - 25 leaves 5 star and 4 - 3 leaves 1 gas.
    EXPECT_TRUE(user->ValidateAndConsume(0, 25, 3));
    EXPECT_EQ(StageSide(0)->_star.Value(), 5);
    EXPECT_EQ(StageSide(0)->_gas.Value(), 1);
    EXPECT_FALSE(user->ValidateAndConsume(0, 6, 0)) << "5 star left";
    EXPECT_EQ(StageSide(0)->_star.Value(), 5) << "a refused payment takes nothing";
    EXPECT_EQ(StorySide(0)->_star.Value(), 30) << "the story side pays nothing";

    auto produce = std::make_shared<PlanetData>(GridType::Planet, 0, Point(0, 0), 0);
    produce->_resourcePerTurn = 7;
    produce->_advResourcePerTurn = 2;
    // Harvesting pays for planets in the side's own list: 5 + 7 gives 12 star and 1 + 2 gives 3
    // gas.
    StageSide(0)->_ownedPlanets.push_back(produce);
    user->HarvestResources(GameContext::_gameMode);
    EXPECT_EQ(StageSide(0)->_star.Value(), 12);
    EXPECT_EQ(StageSide(0)->_gas.Value(), 3);

    StageSide(1)->_learnedTech.push_back(TechType::Gas_0);
    EXPECT_TRUE(user->IsLearned(TechType::Gas_0, 1));
    // The third argument names the mode; the tech was learned on the stage side only.
    EXPECT_FALSE(user->IsLearned(TechType::Gas_0, 1, 0));
}

TEST_F(RecordsWithoutController, AScoreWithNoControllerOnlyReachesItsSide) {
    // Raising alone adds nothing to the side: the total after both calls is 40, not 80.
    RaiseScore(PlayerScores(0, ScoreType::Combat, Point(0, 0), 40));  // nobody listens
    user->UpdateScore(PlayerScores(0, ScoreType::Combat, Point(0, 0), 40));
    EXPECT_EQ(StageSide(0)->_score.Value(), 40);
    EXPECT_EQ(StorySide(0)->_score.Value(), 0);
    EXPECT_TRUE(scores.empty());
}
