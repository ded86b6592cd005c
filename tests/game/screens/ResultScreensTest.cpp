// The stage and chapter result screens: the reward shown is the one the end of
// the game paid (a win in full, twice with "raKey", a loss half, rounded half
// to even: a loss of 25 shows 12), the rewarded-ad double offered only for a
// win without "raKey" and paying exactly one more base reward, and the button
// sets (next stage after a win or an earlier clear; no next chapter after a
// loss or the last chapter; a locked set before the next chapter opens).
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "framework/Flag.h"
#include "framework/Wallet.h"
#include "framework/ui/RewardAdHandler.h"
#include "framework/ui/RewardAds.h"
#include "game/screens/battle/MenuStageResult.h"
#include "game/screens/battle/MenuStoryResult.h"
#include "tests/game/CombatFixture.h"

using namespace gametest;

namespace {

// Answers the same cost for whatever level is asked and reads amount at each call, so one shared
// object sets the base reward of the stage and the chapters alike.
struct FixedReward : LevelingReward {
    double amount = 0;
    QXPackage::Cost GetRequireCostForLevelUp(int32_t) override {
        return {QXPackage::CostType::Point, amount};
    }
};

QXPackage::Cost Coins(double n) {
    return {QXPackage::CostType::Point, n};
}

}  // namespace

TEST(ResultRules, ThePaidRewardIsRoundedHalfToEven) {
    // The halves tie in both directions: 25 / 2 = 12.5 goes down to 12, while 7.5 and 1.5 go up to
    // 8 and 2. Truncation would fail on 15, and rounding half up would fail on 25.
    struct Case {
        double base;
        bool won, raKey;
        double shown;
    } cases[] = {{25, false, false, 12}, {15, false, false, 8}, {3, false, false, 2}, {25, false, true, 12},
                 {15, true, false, 15},  {15, true, true, 30},  {0, true, true, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ResultReward::Paid(Coins(c.base), c.won, c.raKey)._cost, c.shown)
            << c.base << (c.won ? " won" : " lost") << (c.raKey ? " raKey" : "");
}

TEST(ResultRules, ButtonSetsAndChapterIds) {
    // A win gives tab 1 even with 0 as the second argument. After a loss that argument decides: 5
    // against 5 gives tab 1, 4 against 5 gives tab 0.
    EXPECT_EQ(MenuStageResult::ButtonTab(true, 0, 5), 1);
    EXPECT_EQ(MenuStageResult::ButtonTab(false, 5, 5), 1)
        << "a lost stage cleared earlier still offers the next";
    EXPECT_EQ(MenuStageResult::ButtonTab(false, 4, 5), 0);
    // k counts from zero, so 4 of 5 is the last chapter, and so is 0 of 1. The opening day itself
    // counts as open: day 3 of 3 gives tab 1, day 2 of 3 the locked tab 2.
    struct Case {
        bool won;
        int k, count, days, openDay, tab;
    } cases[] = {{false, 0, 5, 9, 0, 0},
                 {true, 4, 5, 9, 0, 0},
                 {true, 1, 5, 3, 3, 1},
                 {true, 1, 5, 2, 3, 2},
                 {true, 0, 1, 0, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(MenuStoryResult::ButtonTab(c.won, c.k, c.count, c.days, c.openDay), c.tab)
            << c.won << " " << c.k << "/" << c.count << " day " << c.days << " of " << c.openDay;
    // The index counts from zero but the id from one, padded to two digits.
    EXPECT_EQ(MenuStoryResult::MapId(2), "campaign03");
    EXPECT_EQ(MenuStoryResult::MapId(11), "campaign12");
}

class ResultScreens : public CombatFixture {
protected:
    // The base class goes first because the wallet and the flags are built on its user.
    void SetUp() override {
        CombatFixture::SetUp();
        QXPackage::Wallet::Instance = std::make_shared<QXPackage::Wallet>(user);
        QXPackage::Flag::Instance = std::make_shared<QXPackage::Flag>(user);
        reward = std::make_shared<FixedReward>();
        reward->amount = 25;
        auto stage = std::make_shared<StageModel>();
        stage->id = "stage";
        stage->_reward = reward;
        Register(stage);
        Sort<StageModel>();
        // The ids come from MapId itself, campaign01 to campaign03, so they match what the chapter
        // screen looks up. Only the third has an opening day above zero, which gives the tests one
        // locked chapter.
        for (int i = 1; i <= 3; ++i) {
            auto chapter = std::make_shared<CampaignModel>();
            chapter->id = MenuStoryResult::MapId(i - 1);
            chapter->_reward = reward;
            chapter->_openDay = i == 3 ? 30 : 0;
            Register(chapter);
        }
        Sort<CampaignModel>();
    }
    // The ad handler, wallet and flags are process-wide, so they are put back here. Otherwise
    // editor mode would go on granting ads in later tests.
    void TearDown() override {
        QXPackage::RewardAdHandler::isEditor = false;
        QXPackage::RewardAdHandler::Reset();
        QXPackage::Wallet::Instance.reset();
        QXPackage::Flag::Instance.reset();
        CombatFixture::TearDown();
    }
    // A result screen with the parts the screens fill, enabled as the graph opens it.
    template <class T>
    T* Screen(bool won) {
        // Set before the screen is enabled, since the screen fills itself from the result at that
        // moment.
        GameState::_stageClear = won;
        auto* root = engine::SceneObject::Create("result");
        // Kept inactive while the parts are attached, so that the SetActive(true) below enables a
        // screen whose fields are already filled.
        root->SetActive(false);
        T* screen = root->AddComponent<T>();
        auto text = [root](const char* name) {
            return engine::Ref<engine::Text>(
                engine::SceneObject::Create(name, root->transform())->AddComponent<engine::Text>());
        };
        screen->_tTitle = text("title");
        screen->_tScore = text("score");
        screen->_tReward = text("reward");
        screen->_tName = text("name");
        screen->_bDoubleRaward = engine::SceneObject::Create("ad", root->transform());
        screen->_oDoubleBadge = engine::SceneObject::Create("badge", root->transform());
        // The list sizes fix the tab numbers that Tab() can report: 0 for a win and 1 for a loss
        // here, 0 to 2 for the button sets below.
        for (int i = 0; i < 2; ++i)
            screen->_winState.objList.push_back(engine::SceneObject::Create("win", root->transform()));
        for (int i = 0; i < 3; ++i)
            screen->_btnState.objList.push_back(engine::SceneObject::Create("set", root->transform()));
        root->SetActive(true);
        return screen;
    }
    // Gives the index of the first object switched on by its own flag, or -1 when none is. It does
    // not check that the others are off.
    static int Tab(const QXPackage::TabSelectValue& tabs) {
        for (size_t i = 0; i < tabs.objList.size(); ++i)
            if (tabs.objList[i]->activeSelf()) return int(i);
        return -1;
    }
    double Balance() { return user->Point().Value(); }
    // Builds the amount with the same Cost formatting as the game, so the tests pin the number and
    // not its notation.
    static std::string RewardText(double n) { return "reward " + Coins(n).ToString(false, true); }

    std::shared_ptr<FixedReward> reward;
};

TEST_F(ResultScreens, StageRewardBadgeAndAdFollowTheResult) {
    struct Case {
        bool won, raKey;
        double shown;
        bool badge, ad;
    } cases[] = {{true, false, 25, false, true},
                 {true, true, 50, true, false},
                 {false, false, 12, false, false},
                 {false, true, 12, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.won ? "won" : "lost") + (c.raKey ? " with raKey" : ""));
        // Written as 0 or 1 in each case, because the flag would otherwise carry over from the
        // case before. It must be set before the screen opens and reads it.
        QXPackage::Flag::Instance->SetFlag("raKey", c.raKey ? 1 : 0);
        auto* screen = Screen<MenuStageResult>(c.won);
        EXPECT_EQ(screen->_tTitle->text, c.won ? "VICTORIOUS" : "DEFEATED");
        EXPECT_EQ(Tab(screen->_winState), c.won ? 0 : 1);
        EXPECT_EQ(screen->_tReward->text, RewardText(c.shown));
        EXPECT_EQ(screen->_oDoubleBadge->activeSelf(), c.badge);
        EXPECT_EQ(screen->_bDoubleRaward->activeSelf(), c.ad);
    }
}

TEST_F(ResultScreens, StageButtonsOfferTheNextStageAfterAWinOrAnEarlierClear) {
    // Stage indexes count from zero: 4 is the fifth stage, hence the "5" in the name below. With
    // the cleared index at 4 this stage was won before; at 3 it was not.
    user->_recentStageIndex = 4;
    user->_clearedStageIndex = 4;
    EXPECT_EQ(Tab(Screen<MenuStageResult>(false)->_btnState), 1);
    user->_clearedStageIndex = 3;
    EXPECT_EQ(Tab(Screen<MenuStageResult>(false)->_btnState), 0) << "tab 0 has no next button";
    auto* screen = Screen<MenuStageResult>(true);
    EXPECT_EQ(Tab(screen->_btnState), 1);
    EXPECT_EQ(screen->_tName->text, "<color=yellow>stage</color> 5");
    screen->OnButtonNext();
    EXPECT_EQ(user->_recentStageIndex, 5);
    EXPECT_EQ(state->_mapID, "stage");
    EXPECT_EQ(Events("NEXTSTORY"), 1);
}

TEST_F(ResultScreens, TheAdPaysOneMoreBaseRewardOnlyWhenItSucceeds) {
    auto* screen = Screen<MenuStageResult>(true);
    // Taken after the screen has opened, so the differences below measure only what the ad button
    // pays.
    double before = Balance();
    // No ad is loaded: the ad answers false after its wait.
    screen->OnButtonRewardDouble();
    // The pending action is cleared when the ad has answered. The extra step then gives a late
    // payment the chance to show up in the balance.
    StepUntil([] { return !QXPackage::RewardAdHandler::rewardAction; }, 2);
    h.Step(1);
    EXPECT_EQ(Balance(), before) << "a failed ad pays nothing";
    EXPECT_TRUE(screen->_bDoubleRaward->activeSelf()) << "and leaves the button for another try";
    // In the editor every ad is granted at once, so a screen that asked again would pay again.
    QXPackage::RewardAdHandler::isEditor = true;
    screen->OnButtonRewardDouble();
    // The wallet gains 25 while the text shows 25 + 25 = 50: the first 25 belongs to the end of
    // the game, not to this screen.
    EXPECT_EQ(Balance(), before + 25);
    EXPECT_EQ(screen->_tReward->text, RewardText(50));
    EXPECT_FALSE(screen->_bDoubleRaward->activeSelf());
    EXPECT_TRUE(screen->_oDoubleBadge->activeSelf());
    EXPECT_TRUE(state->_recentRewardDoubled);
    screen->OnButtonRewardDouble();
    EXPECT_EQ(Balance(), before + 25) << "no second reward once the reward was doubled";

    // Editor mode is still on, so an ad granted to the lost screen would change the balance at
    // once.
    auto* lost = Screen<MenuStageResult>(false);
    lost->OnButtonRewardDouble();
    EXPECT_EQ(Balance(), before + 25) << "a lost game never offers the ad";
}

TEST_F(ResultScreens, ChapterButtonsAndTheNextChapter) {
    // With the first login set to now, no days have passed: chapter 2, open from day 0, is
    // available and chapter 3 is not.
    user->_firstLoginDate = QXPackage::Utility::ToOADate(QXPackage::Utility::Now());
    user->_recentPlayingCampaignIndex = 0;
    EXPECT_EQ(Tab(Screen<MenuStoryResult>(false)->_btnState), 0) << "a lost chapter has no next button";
    auto* won = Screen<MenuStoryResult>(true);
    EXPECT_EQ(Tab(won->_btnState), 1);
    EXPECT_EQ(won->_tReward->text, RewardText(25));
    EXPECT_EQ(won->_tName->text, "<color=yellow>story</color> 1");
    user->_recentPlayingCampaignIndex = 1;
    EXPECT_EQ(Tab(Screen<MenuStoryResult>(true)->_btnState), 2) << "chapter 3 opens on day 30";
    user->_recentPlayingCampaignIndex = 2;
    EXPECT_EQ(Tab(Screen<MenuStoryResult>(true)->_btnState), 0) << "the last chapter";

    // The handler is called directly, not through a tap, so the locked button set does not stop
    // it. Index 1 moves on to 2, which is campaign03, and chapter index 1 ends up as the cleared
    // one.
    user->_recentPlayingCampaignIndex = 1;
    user->_clearedCampaignIndex = 0;
    Screen<MenuStoryResult>(true)->OnButtonNext();
    EXPECT_EQ(user->_recentPlayingCampaignIndex, 2);
    EXPECT_EQ(user->_clearedCampaignIndex, 1);
    EXPECT_EQ(state->_mapID, "campaign03");
    EXPECT_EQ(Events("NEXTSTORY"), 1);
}
