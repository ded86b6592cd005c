// The end of a game: the result declared by the scene graph or by the last
// flagship, the chapter and stage rewards (a win in full, twice with "raKey", a
// loss half, rounded half to even by the wallet), the progress recorded, the
// once-only review prompt and the error-report mail through its service.
#include <gtest/gtest.h>

#include "engine/services/Prefs.h"
#include "framework/Flag.h"
#include "framework/Wallet.h"
#include "game/world/IErrorReportMail.h"
#include "game/world/IReviewPrompt.h"
#include "tests/game/CombatFixture.h"

using namespace gametest;

namespace {

// The level is ignored, so a test sets one amount and knows the full reward whatever level the
// game asks for. Changing the amount later affects the chapter and the stage alike, since both
// share this object.
struct FixedReward : LevelingReward {
    double amount = 0;
    QXPackage::Cost GetRequireCostForLevelUp(int32_t) override {
        return {QXPackage::CostType::Point, amount};
    }
};

// The callback is dropped, so a test sees that the dialog was opened and with which texts, but no
// answer from the player ever comes back.
struct FakePrompt : IReviewPrompt {
    int opened = 0;
    ReviewPromptTexts last;
    void Open(const ReviewPromptTexts& texts, std::function<void()>) override {
        ++opened;
        last = texts;
    }
};

// The mail is answered at once, inside the call, with an empty string, which the sender takes as
// success and logs as a completed mail.
struct FakeMail : IErrorReportMail {
    std::vector<ErrorReportMessage> sent;
    void SendAsync(const ErrorReportMessage& m, std::function<void(const std::string&)> done) override {
        sent.push_back(m);
        done("");
    }
};

}  // namespace

class EndOfGame : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        // Wallet and Flag work on the fixture's user, so rewards paid through them show up in
        // Coins().
        QXPackage::Wallet::Instance = std::make_shared<QXPackage::Wallet>(user);
        QXPackage::Flag::Instance = std::make_shared<QXPackage::Flag>(user);
        reward = std::make_shared<FixedReward>();
        auto chapter = std::make_shared<CampaignModel>();
        chapter->id = "campaign01";
        chapter->_reward = reward;
        Register(chapter);
        auto stage = std::make_shared<StageModel>();
        stage->id = "stage";
        stage->_reward = reward;
        Register(stage);
        Sort<StageModel>();
    }
    void TearDown() override {
        // These are process-wide pointers. Left set, a fake prompt or mail service would answer in
        // the next test, and a wallet would keep the old user.
        GameController::reviewPrompt.reset();
        GameController::errorReportMail.reset();
        QXPackage::Wallet::Instance.reset();
        QXPackage::Flag::Instance.reset();
        CombatFixture::TearDown();
    }
    double Coins() { return user->Point().Value(); }
    std::shared_ptr<FixedReward> reward;
};

TEST_F(EndOfGame, ChapterRewards) {
    struct Case {
        double reward;
        bool won, raKey;
        // A loss pays half, and a tie goes to the even number: 15 gives 7.5 and pays 8, 25 gives
        // 12.5 and pays 12, 3 gives 1.5 and pays 2. The last case shows that raKey doubles wins
        // but leaves a loss at half.
        double paid;
    } cases[] = {{15, false, false, 8}, {25, false, false, 12}, {3, false, false, 2},
                 {15, true, false, 15}, {15, true, true, 30},   {25, false, true, 12}};
    for (const auto& c : cases) {
        reward->amount = c.reward;
        QXPackage::Flag::Instance->SetFlag("raKey", c.raKey ? 1 : 0);
        // The balance grows from case to case, so each payment is measured as a difference.
        double before = Coins();
        GameState::_stageClear = c.won;
        GameController::EndCampaignStage();
        EXPECT_EQ(Coins() - before, c.paid)
            << c.reward << (c.won ? " won" : " lost") << (c.raKey ? " raKey" : "");
    }
}

TEST_F(EndOfGame, StageWinRecordsTheHighestClearedLevel) {
    reward->amount = 10;
    user->_clearedStageIndex = 14;
    user->_recentStageIndex = 12;
    GameState::_stageClear = true;
    GameController::EndStage();
    // Winning level 12 again does not lower the record of 14.
    EXPECT_EQ(user->_clearedStageIndex, 14);
    user->_recentStageIndex = 15;
    GameController::EndStage();
    EXPECT_EQ(user->_clearedStageIndex, 15);
    // Both wins paid the full 10, the replay of an already cleared level included.
    EXPECT_EQ(Coins(), 20);
    GameState::_stageClear = false;
    user->_recentStageIndex = 16;
    GameController::EndStage();
    // The lost level 16 is not recorded, but it still pays half: 20 + 5 = 25.
    EXPECT_EQ(user->_clearedStageIndex, 15);
    EXPECT_EQ(Coins(), 25);
}

TEST_F(EndOfGame, ContextEndsAndTwoOpponentFlagships) {
    controller->ContextEndGameLose();
    EXPECT_TRUE(GameState::_endGame);
    EXPECT_FALSE(GameState::_stageClear);
    // GAMECLEAR is sent for a defeat too, so it marks the end of the game and not a victory.
    EXPECT_EQ(Events("GAMECLEAR"), 1);
    // The flag has to be lowered again, because once a game has ended a falling flagship no longer
    // decides anything.
    GameState::_endGame = false;

    NewGame(2);
    GridMover* w1 = Warden(1, {2, 2});
    GridMover* w2 = Warden(2, {-2, -2});
    // True means the game goes on: one opponent flagship is left, and no further GAMECLEAR is
    // sent. The second removal leaves none and ends the game as a win.
    EXPECT_TRUE(controller->RemoveWarden(w1));
    EXPECT_EQ(Events("GAMECLEAR"), 1);
    EXPECT_FALSE(controller->RemoveWarden(w2));
    EXPECT_TRUE(GameState::_stageClear);
    EXPECT_EQ(Events("GAMECLEAR"), 2);
}

// In the battle that took the last flagship of one side, a counter-strike can
// still take the last flagship of the other: the first fall decides the game,
// and the second neither turns the result nor runs the result phase again.
TEST_F(EndOfGame, TheFirstLastFlagshipToFallDecidesTheGame) {
    struct Case {
        int firstTeam;
        bool won;
    };
    for (Case c : {Case{1, true}, Case{0, false}}) {
        SCOPED_TRACE(c.firstTeam);
        // The flags and flagship lists are static, so each round clears what the round before left
        // behind; otherwise the second round would start with a decided game.
        GameState::_endGame = false;
        GameState::_stageClear = false;
        GameController::_myWarden.clear();
        GameController::_enemyWarden.clear();
        NewGame(1);
        GridMover* mine = Warden(0, {-2, -2});
        GridMover* theirs = Warden(1, {2, 2});
        // Events pile up over both rounds, so the count is compared with the one at the start of
        // the round.
        int before = Events("GAMECLEAR");
        EXPECT_FALSE(controller->RemoveWarden(c.firstTeam == 0 ? mine : theirs));
        // Both removals return false, so the result has to be read from _stageClear and not from
        // the return value.
        EXPECT_FALSE(controller->RemoveWarden(c.firstTeam == 0 ? theirs : mine));
        EXPECT_TRUE(GameState::_endGame);
        EXPECT_EQ(GameState::_stageClear, c.won);
        EXPECT_EQ(Events("GAMECLEAR"), before + 1);
    }
}

TEST_F(EndOfGame, ReviewIsAskedOnceAfterAWin) {
    auto prompt = std::make_shared<FakePrompt>();
    GameController::reviewPrompt = prompt;
    // The stored key decides whether the player was asked already, so it is cleared to make the
    // test independent of earlier runs.
    engine::Prefs::DeleteKey("review");
    GameState::_stageClear = false;
    GameController::ShowReview();
    // A defeat neither opens the dialog nor uses up the request, so the win that follows can still
    // ask.
    EXPECT_EQ(prompt->opened, 0);
    GameState::_stageClear = true;
    GameController::ShowReview();
    GameController::ShowReview();
    EXPECT_EQ(prompt->opened, 1);
    EXPECT_EQ(engine::Prefs::GetInt("review"), 1);
    EXPECT_EQ(prompt->last.message, "review01\nreview02");
}

TEST_F(EndOfGame, TheReviewRequestIsSpentOnlyWhenItsDialogWasShown) {
    engine::Prefs::DeleteKey("review");
    GameState::_stageClear = true;
    GameController::ShowReview();  // a scene without the dialog
    EXPECT_EQ(engine::Prefs::GetInt("review", 0), 0)
        << "nothing was shown, so the player is still to be asked";
    EXPECT_TRUE(h.log.Contains("no review dialog in this scene"));
    auto prompt = std::make_shared<FakePrompt>();
    GameController::reviewPrompt = prompt;
    GameController::ShowReview();
    EXPECT_EQ(prompt->opened, 1) << "the next win asks";
    EXPECT_EQ(engine::Prefs::GetInt("review"), 1);
}

TEST_F(EndOfGame, ErrorMailWithoutASaveFileStillGoes) {
    auto mail = std::make_shared<FakeMail>();
    GameController::errorReportMail = mail;
    controller->SendEmail("boom");
    ASSERT_EQ(mail->sent.size(), 1u);
    EXPECT_EQ(mail->sent[0].subject, "[보르레인] [게임중 에러]");
    // With a start position of 0, rfind matches only at the very beginning, so this checks that
    // the body starts with these two lines.
    EXPECT_EQ(mail->sent[0].body.rfind("id : error\nver : ", 0), 0u);
    EXPECT_NE(mail->sent[0].body.find("\nboom"), std::string::npos);
    EXPECT_FALSE(mail->sent[0].attachmentPath);
    EXPECT_TRUE(h.log.Contains("첨부 파일을 찾을 수 없습니다."));
    EXPECT_TRUE(h.log.Contains("메일 전송 완료!"));
}

TEST_F(EndOfGame, UnitEndingItsActionAfterTheEndSendsIsDone) {
    GridMover* u = Unit(ShipType::Fighter, 0, {0, 0});
    GameState::_endGame = true;
    u->EndAction();
    // The event may come with a delay, so 1.2 seconds are stepped before looking. The count is a
    // lower bound and allows repeats.
    h.StepSeconds(1.2f);
    EXPECT_GE(Events("ISDONE"), 1);
}
