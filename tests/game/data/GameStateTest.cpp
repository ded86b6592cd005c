// The running-game state: team colours and tinted materials, flag turn bonuses,
// module purchases and reward packs.
#include <gtest/gtest.h>

#include "framework/Flag.h"
#include "framework/IFlag.h"
#include "tests/game/GameFixture.h"

using namespace gametest;

namespace {

// Checks the state object of a running game against settings that the tests change directly. Team
// colours are worked out from the player's choice and the palette in tuning, and each InitShipMat
// call rebuilds indices, colours and materials, so it has to follow every change of those inputs.
// Flag bonuses are read through the global Flag instance, which is backed here by a plain
// in-memory store, and module purchases end up in the user's record.
class FlagStore : public QXPackage::IFlag {
public:
    std::vector<QXPackage::FlagEntity>& FlagArray() override { return flags; }
    std::vector<QXPackage::FlagEntity> flags;
};

}  // namespace

class RunningGame : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The state is not handed these options, yet it reads teamColorId from them, so they have
        // to be initialised before InitShipMat is called.
        options = std::make_shared<PrefStandard>();
        options->Init();
    }
    void TearDown() override {
        // Flag::Instance is global. Left in place, flags set by one test would count in the next
        // one.
        QXPackage::Flag::Instance.reset();
        GameFixture::TearDown();
    }
    std::shared_ptr<PrefStandard> options;
};

TEST_F(RunningGame, TeamColourIndicesFollowThePlayersChoice) {
    struct Case {
        int choice;
        std::vector<int32_t> want;
    };
    // The six teams take the choice plus 0, 8, 12, 10, 4 and 14, modulo the 16 colours. Choice 10
    // gives 10, 18, 22, 20, 14 and 24, which wrap to 10, 2, 6, 4, 14 and 8.
    const Case cases[] = {
        {3, {3, 11, 15, 13, 7, 1}},  {10, {10, 2, 6, 4, 14, 8}},  {0, {0, 8, 12, 10, 4, 14}},
        {15, {15, 7, 11, 9, 3, 13}}, {16, {0, 8, 12, 10, 4, 14}},  // outside the palette: falls back to 0
        {-2, {0, 8, 12, 10, 4, 14}},
    };
    for (const Case& c : cases) {
        options->teamColorId = c.choice;
        state->InitShipMat();
        EXPECT_EQ(state->_teamColorIndex, c.want) << c.choice;
        ASSERT_EQ(state->_teamColor.size(), 6u);
        EXPECT_EQ(state->_teamColor[1], tuning->_teamColors[size_t(c.want[1])]);
        EXPECT_EQ(state->_teamMat.size(), 6u);
        EXPECT_EQ(state->_teamWardenMat.size(), 6u);
    }
}

TEST_F(RunningGame, SmallPaletteWrapsAround) {
    tuning->_teamColors.resize(5);
    options->teamColorId = 4;
    state->InitShipMat();
    // The same offsets modulo 5: 4 + 8 = 12 gives 2, and 4 + 12 = 16 gives 1. With fewer colours
    // than teams some must share, here teams 0 and 3 as well as 4 and 5.
    EXPECT_EQ(state->_teamColorIndex, (std::vector<int32_t>{4, 2, 1, 4, 3, 3}));
    tuning->_teamColors.clear();
    // An empty palette leaves nothing to take the remainder by, so the result is an empty list and
    // a logged error.
    state->InitShipMat();
    EXPECT_TRUE(state->_teamColorIndex.empty());
    EXPECT_TRUE(h.log.HasErrors());
}

TEST_F(RunningGame, MaterialsArePulledTowardsTheOriginalColour) {
    tuning->_matShipOriginal = std::make_shared<engine::Material>();
    tuning->_matShipOriginal->setName("ship");
    tuning->_matShipOriginal->shader = "TeamColour";
    tuning->_matShipOriginalColor = {1, 1, 1, 1};
    tuning->_matWardenOriginalColor = {0, 0, 1, 1};
    tuning->_teamColors[0] = {0.2f, 0.4f, 0.0f, 0.5f};
    options->teamColorId = 0;
    struct Case {
        float weight;
        engine::Color want;
    };
    // The weight blends from palette colour to original colour and is held between 0 and 1. At 0.5
    // red is (0.2 + 1) / 2 = 0.6, and alpha is blended too; 1.3 acts like 1 and -1 like 0.
    const Case cases[] = {
        {0.0f, {0.2f, 0.4f, 0.0f, 0.5f}},
        {1.0f, {1, 1, 1, 1}},
        {1.3f, {1, 1, 1, 1}},
        {0.5f, {0.6f, 0.7f, 0.5f, 0.75f}},
        {-1.0f, {0.2f, 0.4f, 0.0f, 0.5f}},
    };
    for (const Case& c : cases) {
        tuning->_matShipOriginalColorWeight = c.weight;
        tuning->_matWardenOriginalColorWeight = c.weight;
        state->InitShipMat();
        engine::Color got = state->_teamMat[0]->GetColor("_NewColor");
        EXPECT_FLOAT_EQ(got.r, c.want.r) << c.weight;
        EXPECT_FLOAT_EQ(got.g, c.want.g) << c.weight;
        EXPECT_FLOAT_EQ(got.b, c.want.b) << c.weight;
        EXPECT_FLOAT_EQ(got.a, c.want.a) << c.weight;
        EXPECT_EQ(state->_teamMat[0]->shader, "TeamColour");
        EXPECT_NE(state->_teamMat[0], tuning->_matShipOriginal);  // a copy per team
    }
    tuning->_matWardenOriginalColorWeight = 1.0f;
    state->InitShipMat();
    EXPECT_FLOAT_EQ(state->_teamWardenMat[2]->GetColor("_NewColor").b, 1.0f);
    EXPECT_FLOAT_EQ(state->_teamWardenMat[2]->GetColor("_NewColor").r, 0.0f);
}

TEST_F(RunningGame, TurnBonusOfSetFlags) {
    auto store = std::make_shared<FlagStore>();
    QXPackage::Flag::Instance = std::make_shared<QXPackage::Flag>(store);
    QXPackage::Flag::Instance->SetFlag("chapterPass", 1);
    QXPackage::Flag::Instance->SetFlag("zeroBonus", 1);
    // Only set flags with a positive bonus count: notSet is skipped, and the second chapterPass
    // entry does not pull the sum down to -2.
    tuning->_flagBonus = {{"chapterPass", 2}, {"notSet", 3}, {"zeroBonus", 0}, {"chapterPass", -4}};
    EXPECT_EQ(state->GetTurnBonus(), 2);
    QXPackage::Flag::Instance->SetFlag("notSet", 5);
    // The bonus comes from the table and not from the flag's value: 2 + 3 = 5, although notSet was
    // set to 5.
    EXPECT_EQ(state->GetTurnBonus(), 5);
}

TEST_F(RunningGame, ModulePurchaseIsRecordedOnceAndAlwaysAnnounced) {
    int announced = 0;
    GameState::_OnNewModulePurchased += QXPackage::QXListener<>(this, [&] { ++announced; });
    state->PurchaseModule("md_Pow_2");
    state->PurchaseModule("md_Pow_2");
    state->PurchaseModule("md_Hp_1");
    EXPECT_EQ(user->_modulePurchased, (std::vector<std::string>{"md_Pow_2", "md_Hp_1"}));
    // The repeated purchase is announced as well, so listeners can't take a call as proof of a new
    // entry.
    EXPECT_EQ(announced, 3);
}

TEST_F(RunningGame, StaticsAreTheFlagsOtherCodeReads) {
    EXPECT_FALSE(GameState::_endGame);
    EXPECT_FALSE(GameState::_stageClear);
    EXPECT_EQ(GameState::_planetUp, nullptr);
    EXPECT_TRUE(GameState::_starLinkConnectedShip.empty());
    EXPECT_EQ(state->originalModel()->_mapLevel, 0);
    state->_mapLevel = 12;
    EXPECT_EQ(state->originalModel()->_mapLevel, 0);  // the authored copy stays
}
