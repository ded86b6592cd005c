// Whole seeded games through the game scene and its phase graph on the shipped
// designer data and the built-in default progress: the first story chapter and
// a stage won by the scripted player against opponents that build, move and
// attack on their own, a defended stage that runs to the turn limit and takes
// the loss path, and the same seed giving the same end every time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/Harness.h"
#include "tests/game/WholeGameDriver.h"

namespace {

using wholegame::GameResult;
using wholegame::GameSetup;
using wholegame::WholeGame;
using Names = std::vector<std::string>;

// One game and what its log tells: the phases in order and the opponents' own strikes.
struct Played {
    GameResult result;
    Names phases;
    int opponentBattles = 0;
    int opponentMoveSlots = 0;
    int opponentShips = 0;      // ships the opponents produced
    int opponentBuildings = 0;  // buildings they placed in their build slots
    bool errorsBesideMissingArt = false;
};

bool IsMissingArt(const std::string& line) {
    return line.rfind("resource 'Object/", 0) == 0 || line.rfind("object template \"Object/", 0) == 0;
}

Played PlayGame(const GameSetup& setup) {
    Played out;
    {
        engine::testing::Harness h;
        WholeGame game;
        if (game.Start(setup)) out.result = game.Play();
        bool moveSlot = false, buildSlot = false;
        for (const auto& line : h.log.Lines()) {
            const std::string& t = line.text;
            if (t.rfind("phase ", 0) == 0) {
                out.phases.push_back(t.substr(6));
                moveSlot = t == "phase AIMove";
                buildSlot = t == "phase AIBuilding";
                if (moveSlot) ++out.opponentMoveSlots;
            } else if (moveSlot && t.rfind("attackList.Count", 0) == 0) {
                ++out.opponentBattles;
            } else if (buildSlot && t.rfind("건설 : ", 0) == 0) {
                ++out.opponentBuildings;
            }
            if (t.find("우주선이 만들어짐") != std::string::npos && t.find("(0)우주선") == std::string::npos)
                ++out.opponentShips;
            if (line.level == engine::LogLevel::Error && !IsMissingArt(t)) out.errorsBesideMissingArt = true;
        }
        wholegame::ClearProcessState();
    }
    return out;
}

std::string Describe(const GameResult& r) {
    std::string s = r.finalState + " turn " + std::to_string(r.turn) + "/" + std::to_string(r.maxTurn) +
                    (r.won ? " won" : " lost") + " scores";
    for (auto v : r.scores) s += " " + std::to_string(v);
    return s;
}

size_t Count(const Names& phases, const std::string& name) {
    return size_t(std::count(phases.begin(), phases.end(), name));
}

Names Tail(const Names& phases, size_t n) {
    return Names(phases.end() - std::ptrdiff_t(std::min(n, phases.size())), phases.end());
}

// A game that ended and its repeat with the same seed end the same way.
void ExpectRepeatable(const GameSetup& setup, const Played& first) {
    Played again = PlayGame(setup);
    EXPECT_TRUE(first.result.SameEnd(again.result))
        << "seed " << setup.seed << ": " << Describe(first.result) << " then " << Describe(again.result);
    EXPECT_EQ(first.phases, again.phases);
}

TEST(WholeGame, TheFirstChapterIsWonAndRecordedWithItsReward) {
    GameSetup setup;
    setup.mode = 0;
    setup.chapterIndex = 0;
    setup.seed = 7;
    Played game = PlayGame(setup);
    const GameResult& r = game.result;
    ASSERT_EQ(r.finalState, "StoryResult") << Describe(r);
    EXPECT_TRUE(r.ended);
    EXPECT_TRUE(r.won) << Describe(r);
    EXPECT_EQ(r.maxTurn, 30) << "chapter 1's layout allows 30 turns";
    EXPECT_LT(r.turn, r.maxTurn);
    EXPECT_EQ(Names(game.phases.begin(), game.phases.begin() + 8),
              (Names{"Boot", "StoryInit", "StoryStart", "StoryWorld", "StoryBackground", "OpenStory",
                     "MyTurn", "PlayerTurn"}));
    EXPECT_EQ(Tail(game.phases, 3), (Names{"GameClear", "StoryClose", "StoryResult"}));
    EXPECT_EQ(Count(game.phases, "MyTurn"), size_t(r.turn));
    EXPECT_EQ(Count(game.phases, "GameOver"), 0u);
    EXPECT_GE(game.opponentMoveSlots, r.turn - 1) << "the opponent takes a move slot after every player turn";
    EXPECT_GT(game.opponentBattles, 0) << "the opponent attacks on its own";
    EXPECT_GT(game.opponentShips, 0) << "the opponent produces ships from its build order";
    EXPECT_GT(game.opponentBuildings, 0) << "the opponent builds from its build order";
    // The default progress has cleared nothing; the win clears chapter index 0 and pays 150 coins.
    EXPECT_EQ(r.clearedCampaignBefore, -1);
    EXPECT_EQ(r.clearedCampaign, 0);
    EXPECT_EQ(r.coinsAfter - r.coinsBefore, 150);
    EXPECT_FALSE(r.keptStory) << "the finished game is no longer offered for continuing";
    EXPECT_GT(r.shipsBuilt, 0);
    EXPECT_GT(r.planetsTaken, 0);
    EXPECT_FALSE(game.errorsBesideMissingArt);
    ExpectRepeatable(setup, game);
}

TEST(WholeGame, AStageIsWonAndRecordsItsLevelAndReward) {
    GameSetup setup;
    setup.mode = 1;
    setup.stageLevel = 3;
    setup.clearedStageBefore = 1;
    setup.seed = 2;  // draws an opponent whose flagship design is in the table
    Played game = PlayGame(setup);
    const GameResult& r = game.result;
    ASSERT_EQ(r.finalState, "StageResult") << Describe(r);
    EXPECT_TRUE(r.won) << Describe(r);
    EXPECT_LT(r.turn, r.maxTurn);
    EXPECT_EQ(
        Names(game.phases.begin(), game.phases.begin() + 7),
        (Names{"Boot", "StageInit", "StageStart", "StageWorld", "StageBackground", "MyTurn", "PlayerTurn"}));
    EXPECT_EQ(Tail(game.phases, 2), (Names{"GameClear", "StageResult"}));
    EXPECT_GT(game.opponentBattles, 0);
    EXPECT_GT(game.opponentShips, 0);
    EXPECT_GT(game.opponentBuildings, 0);
    EXPECT_EQ(r.clearedStage, 3) << "a win raises the cleared level to the level played";
    EXPECT_EQ(r.coinsAfter - r.coinsBefore, 110) << "the stage reward at level 3: 80 + 3 x 10";
    EXPECT_FALSE(r.keptStage);
    EXPECT_GT(r.attacksOrdered, 0);
    EXPECT_FALSE(game.errorsBesideMissingArt);
    ExpectRepeatable(setup, game);
}

TEST(WholeGame, ADefendedStageEndsAtTheTurnLimitOnTheLossPath) {
    GameSetup setup;
    setup.mode = 1;
    setup.stageLevel = 3;
    setup.clearedStageBefore = 1;
    setup.seed = 2;
    setup.pushToFlagship = false;  // the player takes planets and holds them, no more
    Played game = PlayGame(setup);
    const GameResult& r = game.result;
    ASSERT_EQ(r.finalState, "StageResult") << Describe(r);
    EXPECT_TRUE(r.ended);
    EXPECT_FALSE(r.won);
    EXPECT_EQ(r.maxTurn, 30);
    EXPECT_EQ(r.turn, r.maxTurn);
    EXPECT_EQ(Count(game.phases, "MyTurn"), 30u) << "the player gets every turn up to the limit";
    EXPECT_EQ(Tail(game.phases, 3), (Names{"EndTurn", "GameOver", "StageResult"}));
    EXPECT_EQ(Count(game.phases, "GameClear"), 0u);
    EXPECT_EQ(r.clearedStage, 1) << "a loss clears nothing";
    EXPECT_EQ(r.coinsAfter - r.coinsBefore, 55) << "a loss pays half of 110";
    EXPECT_FALSE(r.keptStage);
    EXPECT_GT(game.opponentBattles, 0);
    ExpectRepeatable(setup, game);
}

}  // namespace
