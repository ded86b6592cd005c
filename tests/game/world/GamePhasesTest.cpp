// The phases of a game through the game scene's graph: a seeded story game from
// its start through a whole turn (the player's turn, each opponent's build and
// move slot, back to the player), the turn limit, the opponents' double harvest,
// the flagship registry, a failed world build taking the failure path and a
// continued game taking the load path.
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "engine/core/Scene.h"
#include "framework/FsmEntity.h"
#include "framework/PrefQXPackage.h"
#include "game/data/PlanetData.h"
#include "game/data/UnitData.h"
#include "game/world/HexaGridProceduralMesh.h"

namespace gametest {
namespace {

using QXPackage::FsmEntity;
using Names = std::vector<std::string>;

// Derives from the preferences class so that a test can call SetInstance: Start installs its own
// preferences, TearDown passes null to take them away.
struct FrameworkPref : QXPackage::PrefQXPackage {
    static void Use(std::shared_ptr<QXPackage::PrefQXPackage> p) { SetInstance(std::move(p)); }
};

// Runs the real Game scene instead of the fixture's ready-made world. Tests drive the state graph
// with SendEvent and frame steps, then read the path it took from the "phase" lines in the log.
class GamePhases : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The Game scene brings its own world builder and turn controller, so the fixture's two
        // are removed first. Their pointers stay null from here on; tests in this class go through
        // Instance() instead.
        engine::Destroy(world->sceneObject());
        engine::Destroy(controller->sceneObject());
        world = nullptr;
        controller = nullptr;
        h.Step();
        WorldRows(*user, [this](ShipType t, int no) { return Ship(t, no, 40, 5, 2); });
    }
    void TearDown() override {
        // These are statics that outlive the test. A _continue left true, for instance, would send
        // the next game started in this process down the load path.
        FrameworkPref::Use(nullptr);
        CoreStateAccess::Use(nullptr);
        FsmEntity::OnLoad();
        GameController::_continue = false;
        GameFixture::TearDown();
    }

    // A chapter with `opponents` opponents on a small fixed layout.
    void Chapter(int opponents, bool wardens = true) {
        auto map = std::make_shared<HexaMapModel>();
        map->id = "layout_phases";
        map->_hexMapSize = Point(5, 5);
        map->_maxTurn = 3;
        // Indexed by team, with the player as team 0, so `opponents` can be at most 3; a fourth
        // would read past the end of the array.
        Point cells[] = {{0, -4}, {0, 4}, {4, 0}, {-4, 0}};
        // Without `wardens` only the player gets a flagship. The opponents are still listed in the
        // chapter below, so they take part in the turn order with nothing on the map.
        for (int t = 0; t <= opponents; ++t)
            if (wardens || t == 0) map->_planetEntities.push_back({GridType::PlanetWarden, cells[t], t});
        map->_planetEntities.push_back({GridType::Planet, Point(1, 1), -1});
        Register(map);
        auto chapter = std::make_shared<CampaignModel>();
        chapter->id = "campaign01";
        chapter->_hexMapId = "layout_phases";
        // Counts from 1 because the player is not one of the chapter's enemies: Chapter(2) adds
        // two forces, and the game then has three sides.
        for (int t = 1; t <= opponents; ++t) {
            CosmicForce force;
            force._teamType = TeamType::Nakar;
            chapter->_enemys.push_back(force);
        }
        Register(chapter);
        state->_mapID = "campaign01";
    }

    // The order matters: the preferences must be in place before OnLoad starts the graph they
    // name, and the scene must be loaded before its world builder can be reached. A failed ASSERT
    // here only leaves Start, not the calling test, so tests check Active() or Phases()
    // afterwards.
    void Start() {
        auto pref = std::make_shared<QXPackage::PrefQXPackage>();
        pref->startFsmName = "Game";
        pref->startSceneName = "Game";
        FrameworkPref::Use(pref);
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Game"));
        // Set before the first frame runs, so that the build does not pause between placed objects
        // and the five steps below are enough to reach the player's turn.
        MakeWorldHexa::Instance()->_delayBetweenSpawns = 0;
        FsmEntity::OnLoad();
        h.Step(5);
    }

    std::string Active() const {
        return FsmEntity::currentFsm ? FsmEntity::currentFsm->activeStateName() : "";
    }

    // The phases entered since the last Clear, in order (each state logs "phase <name>").
    Names Phases() const {
        Names out;
        // rfind with position 0 matches only at the start of the line, and substr(6) drops the
        // prefix: "phase MyTurn" gives "MyTurn".
        for (const auto& line : h.log.Lines())
            if (line.text.rfind("phase ", 0) == 0) out.push_back(line.text.substr(6));
        return out;
    }
};

TEST_F(GamePhases, AWholeHeadlessTurnRunsEveryOpponentsSlotsInOrder) {
    Chapter(2);
    Start();
    Names opening{"Boot",      "StoryInit", "StoryStart", "StoryWorld", "StoryBackground",
                  "OpenStory", "MyTurn",    "PlayerTurn"};
    EXPECT_EQ(Phases(), opening);
    ASSERT_EQ(Active(), "PlayerTurn");
    auto game = user->GetPlayData();
    EXPECT_EQ(game->_turn.Value(), 1) << "a new world starts at 0; the first player turn is turn 1";
    EXPECT_EQ(game->_player.size(), 3u);
    auto* gc = GameController::Instance();
    EXPECT_EQ(gc->_myWarden.size(), 1u);
    EXPECT_EQ(gc->_enemyWarden.size(), 2u);
    EXPECT_EQ(Side(0)->_unitList.size(), 1u) << "the player's Observer";
    EXPECT_EQ(GameController::Instance()->_turnOrder, 0);

    // Without this the eight opening phases would still count, and the loop below would stop at
    // the first new one.
    h.log.Clear();
    FsmEntity::SendEvent("ENDTRUN");
    // The opponents' slots take game time: their units walk and may fight.
    for (int i = 0; i < 60 * 60 && Phases().size() < 9; ++i) h.Step(1);
    // Nine entries, the count the loop waits for: EndTurn, three phases for each of the two
    // opponents, then MyTurn and PlayerTurn.
    Names turn{"EndTurn", "AIBuilding", "AIMove", "AINext",    "AIBuilding",
               "AIMove",  "AINext",     "MyTurn", "PlayerTurn"};
    EXPECT_EQ(Phases(), turn);
    EXPECT_EQ(game->_turn.Value(), 2);
    EXPECT_EQ(gc->_turnOrder, 0);
    EXPECT_TRUE(h.log.Contains("[1]번팀 Building Time!"));
    EXPECT_TRUE(h.log.Contains("[2]번팀 Building Time!"));
    EXPECT_FALSE(h.log.HasErrors());
}

// AIBuilding is still entered for the opponent, but it leads straight to AINext, so AIMove does
// not appear.
TEST_F(GamePhases, AnOpponentWithoutAFlagshipSkipsItsSlots) {
    Chapter(1, false);
    Start();
    ASSERT_EQ(Active(), "PlayerTurn");
    h.log.Clear();
    FsmEntity::SendEvent("ENDTRUN");
    h.Step(8);
    EXPECT_EQ(Phases(), (Names{"EndTurn", "AIBuilding", "AINext", "MyTurn", "PlayerTurn"}));
}

TEST_F(GamePhases, TheTurnLimitGivesThePlayerEveryTurnAndThenEndsTheGame) {
    Chapter(1);
    Start();
    auto game = user->GetPlayData();
    ASSERT_EQ(game->_maxTurn, 3);
    // Plays turns 1 and 2 to their end. The game must still be running in turn 3, which equals the
    // limit; only ending that turn finishes it.
    for (int turn = 1; turn < 3; ++turn) {
        ASSERT_EQ(game->_turn.Value(), turn);
        FsmEntity::SendEvent("ENDTRUN");
        // Lets the graph leave PlayerTurn first. Otherwise the wait below could see the old state
        // and stop before the opponents have moved.
        h.Step(2);
        for (int i = 0; i < 60 * 60 && Active() != "PlayerTurn"; ++i) h.Step(1);
        ASSERT_EQ(Active(), "PlayerTurn");
    }
    EXPECT_EQ(game->_turn.Value(), 3);
    EXPECT_FALSE(GameState::_endGame);
    h.log.Clear();
    FsmEntity::SendEvent("ENDTRUN");
    h.Step(3);
    // No AIBuilding follows the last EndTurn: the opponents get no slot after the player's final
    // turn.
    EXPECT_EQ(Phases(), (Names{"EndTurn", "GameOver", "StoryClose", "StoryResult"}))
        << "the loss goes to the story result (a closing comic only follows a win)";
    EXPECT_TRUE(GameState::_endGame);
    EXPECT_FALSE(GameState::_stageClear);
}

TEST_F(GamePhases, AMissingLayoutEndsOnTheFailurePath) {
    auto chapter = std::make_shared<CampaignModel>();
    chapter->id = "campaign01";
    // No layout with this id is registered, so the world build has nothing to work from.
    chapter->_hexMapId = "nowhere";
    Register(chapter);
    state->_mapID = "campaign01";
    Start();
    EXPECT_EQ(Active(), "WorldFailed");
    EXPECT_TRUE(h.log.Contains("no map layout \"nowhere\""));
}

TEST_F(GamePhases, AContinuedGameTakesTheLoadPath) {
    Chapter(1);
    Start();
    ASSERT_EQ(Active(), "PlayerTurn");
    h.log.Clear();
    // The first Start left a game in the user's progress for this one to load. The flag has to be
    // set before the second Start, which runs the graph through the choice between building and
    // loading.
    GameController::_continue = true;
    Start();
    EXPECT_EQ(Phases(), (Names{"Boot", "StoryInit", "StoryStart", "LoadWorld", "Loaded", "StoryBackground",
                               "OpenStory", "MyTurn", "PlayerTurn"}));
    // The flag is used up by the load, so a later start is a new game again.
    EXPECT_FALSE(GameController::_continue);
    EXPECT_EQ(user->GetPlayData()->_turn.Value(), 1) << "the kept turn 1 resumes";
}

// Keeps the fixture's own world and controller and calls the turn rules directly, without a scene
// or state graph.
class TurnRules : public GameFixture {};

TEST_F(TurnRules, OpponentsHarvestTwiceTheirPlanetsProduction) {
    NewGame(1);
    for (int team : {0, 1})
        for (int i = 0; i < 2; ++i) {
            auto planet = std::make_shared<PlanetData>();
            planet->_resourcePerTurn = 3;
            Side(team)->_ownedPlanets.push_back(planet);
        }
    // Emptied so that the totals below are the harvest alone: two planets at 3 give the player 6
    // and the opponent 2 x 6 = 12.
    Side(0)->_star.SetValue(0);
    Side(1)->_star.SetValue(0);
    GameController::MyTurn();
    EXPECT_EQ(Side(0)->_star.Value(), 6);
    EXPECT_EQ(Side(1)->_star.Value(), 12);
    EXPECT_EQ(Side(0)->_gas.Value(), 0);
    EXPECT_EQ(Side(1)->_gas.Value(), 0);
    // Only the first planet of each side yields gas, so one harvest gives 1 to the player and 2 to
    // the opponent.
    Side(0)->_ownedPlanets[0]->_advResourcePerTurn = 1;
    Side(1)->_ownedPlanets[0]->_advResourcePerTurn = 1;
    GameController::MyTurn();
    EXPECT_EQ(Side(0)->_gas.Value(), 1);
    EXPECT_EQ(Side(1)->_gas.Value(), 2);
    EXPECT_EQ(user->GetPlayData()->_turn.Value(), 2);
}

TEST_F(TurnRules, ThreeTeamsPassTheTurnWithReplayThenNext) {
    NewGame(2);
    controller->_turnOrder = 1;
    GameController::AINextTurn();
    EXPECT_EQ(controller->_turnOrder, 2);
    EXPECT_TRUE(h.log.Contains("REPLAY"));
    // Moves on from the last team, 2, to 3, which is one past the end; AINextTurn itself does not
    // wrap back to the player.
    GameController::AINextTurn();
    EXPECT_EQ(controller->_turnOrder, 3);
}

TEST_F(TurnRules, AFlagshipThatChangedSidesMovesBetweenTheLists) {
    auto* w = engine::SceneObject::Create("Warden")->AddComponent<GridMover>();
    w->_teamID = 0;
    controller->AddWarden(w);
    EXPECT_EQ(controller->FindWardenMover(0), w);
    // Changing the team alone does not refile the flagship. The second AddWarden call takes it off
    // the player's list and puts it on the opponents'.
    w->_teamID = 2;
    controller->AddWarden(w);
    EXPECT_TRUE(controller->_myWarden.empty());
    EXPECT_EQ(controller->GetEnemyWarden(2), w);
    EXPECT_EQ(controller->FindWardenMover(1), nullptr);
}

// A flagship destroyed with an earlier game leaves an empty slot at the front of
// the list: it is passed over, and the turn controller's end takes its scene's
// flagships off the lists, so the next game starts with none.
TEST_F(TurnRules, AnEmptyFlagshipSlotIsPassedOverAndTheControllersEndClearsItsFlagships) {
    auto* gone = engine::SceneObject::Create("OldWarden")->AddComponent<GridMover>();
    gone->_teamID = 0;
    controller->AddWarden(gone);
    engine::DestroyImmediate(gone->sceneObject());
    auto* w = engine::SceneObject::Create("Warden")->AddComponent<GridMover>();
    w->_teamID = 0;
    controller->AddWarden(w);
    auto* foe = engine::SceneObject::Create("FoeWarden")->AddComponent<GridMover>();
    foe->_teamID = 1;
    controller->AddWarden(foe);
    EXPECT_EQ(controller->FindWardenMover(0), w);
    engine::DestroyImmediate(controller->sceneObject());
    // The controller's object is already destroyed, so the pointer must not be used again. The two
    // lists are static and can still be read.
    controller = nullptr;
    EXPECT_TRUE(GameController::_myWarden.empty());
    EXPECT_TRUE(GameController::_enemyWarden.empty());
}

TEST_F(TurnRules, UnitsEndingTheirActionAfterTheEndSendIsDoneASecondLater) {
    // Raised while the game is still running, this must not produce the line, even after more than
    // a second.
    controller->onShipActionChange.Raise(0, nullptr);
    h.StepSeconds(1.5f);
    EXPECT_FALSE(h.log.Contains("------------------ShipActionChange ["));
    GameState::_endGame = true;
    controller->onShipActionChange.Raise(0, nullptr);
    // Checks just before and after the delay: nothing at 0.5 seconds, the line by 1.2 seconds in
    // total.
    h.StepSeconds(0.5f);
    EXPECT_FALSE(h.log.Contains("------------------ShipActionChange ["));
    h.StepSeconds(0.7f);
    EXPECT_TRUE(h.log.Contains("------------------ShipActionChange ["));
}

}  // namespace
}  // namespace gametest
