// The chapter selection screen on hand-made chapter rows: where it opens (the
// kept story game, else the chapter after the last cleared one when that was the
// last played, else the last played), when the arrows show, the locked state,
// the open-day toast, asking before a new start over a kept game, what starting
// hands the turn controller, and the camera rig flying in from twice its
// distance when the selected marker is picked again.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../GameFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/Utility.h"
#include "game/screens/frontend/CampaingStageMarker.h"
#include "game/screens/frontend/MenuCampaignSelect.h"
#include "game/screens/frontend/UICampaignSlot.h"

namespace {

using namespace QXPackage;
using namespace QXPackage::Vorlane;

class ChapterSelect : public gametest::GameFixture {
protected:
    // Set in the constructor because SetUp calls GameFixture::SetUp first, so the flag has to be
    // in place before that runs.
    ChapterSelect() { withController = false; }

    void SetUp() override {
        GameFixture::SetUp();
        // Four chapters; the fourth opens on day 3.
        for (int i = 0; i < 4; ++i) {
            auto row = std::make_shared<CampaignModel>();
            row->id = CampaignModel::MakeId(i);
            row->_openDay = i == 3 ? 3 : 0;
            gametest::Register(row);
        }
        // Stored as a whole day number: the floor drops the time of day, so day counts start from
        // today's midnight. With today as the first login, the fourth chapter's day 3 has not come
        // yet.
        user->_firstLoginDate = std::floor(Utility::ToOADate(Utility::Now()));
        // Defaults for a first run: nothing cleared, chapter 0 last played. Tests override these
        // before calling Screen(), because the opening chapter is already chosen when it returns.
        user->_clearedCampaignIndex = -1;
        user->_recentPlayingCampaignIndex = 0;
    }

    engine::SceneObject* Child(engine::SceneObject* parent, const std::string& name) {
        return engine::SceneObject::Create(name, parent->transform());
    }

    // Builds the screen under an inactive root and activates it only once the slots, state lists
    // and arrows are assigned, so that activation finds every field filled. Progress and any kept
    // game must be set up beforehand.
    MenuCampaignSelect* Screen() {
        root = engine::SceneObject::Create("MenuCampaignSelect");
        root->SetActive(false);
        auto* menu = root->AddComponent<MenuCampaignSelect>();
        for (int i = 0; i < 4; ++i) {
            auto* slot = Child(root, "Slot" + std::to_string(i))->AddComponent<UICampaignSlot>();
            // Slot indices are zero-based and match the rows registered in SetUp, so slot 3
            // belongs to the row with the open day.
            slot->_index = i;
            slot->_tName = Child(slot->sceneObject(), "Name")->AddComponent<engine::Text>();
            slot->_oSaved = Child(slot->sceneObject(), "Saved");
            menu->_stageInfo.emplace_back(slot);
        }
        menu->_state.objList = {Child(root, "Open"), Child(root, "Locked")};
        // The order matters, since the tests read currentTabNum as a position in this list: 0 is a
        // plain start, 1 a kept game, 2 no start. In the list above, 0 is open and 1 is locked.
        menu->_btnState.objList = {Child(root, "Start"), Child(root, "Kept"), Child(root, "NoStart")};
        menu->_oNext = Child(root, "Next");
        menu->_oPrev = Child(root, "Prev");
        root->SetActive(true);
        return menu;
    }

    // The chapter is a zero-based index. Call this before Screen() so that the kept game can
    // decide where the screen opens.
    void KeepStoryGame(int chapter) {
        auto game = std::make_shared<HexaPlayData>("story");
        game->_stageIndex = chapter;
        user->_playData = game;
        user->_writeStroy = true;
    }

    engine::SceneObject* root = nullptr;
};

TEST(ChapterSelectRules, OpeningChapterAndMapIds) {
    struct Case {
        // A kept value of -1 means there is no kept story game; all four values are zero-based
        // chapter indices.
        int kept, recent, cleared, opens;
    } cases[] = {
        {-1, 0, -1, 0},  // first run
        {-1, 2, 2, 3},   // the last played is the last cleared: the next one
        {-1, 1, 3, 1},   // an earlier chapter replayed last: that one
        {2, 0, 5, 2},    // the kept story game decides
    };
    for (const Case& c : cases)
        EXPECT_EQ(MenuCampaignSelect::OpeningIndex(c.kept, c.recent, c.cleared), c.opens)
            << c.kept << " " << c.recent << " " << c.cleared;
    // The index is zero-based but the id counts from one, padded to two digits.
    EXPECT_EQ(CampaignModel::MakeId(0), "campaign01");
    EXPECT_EQ(CampaignModel::MakeId(9), "campaign10");
}

TEST_F(ChapterSelect, OpensOnTheNextChapterClampedToTheLastRow) {
    // Last played equals last cleared, so the rule asks for chapter 4. Rows end at index 3, and
    // the selection stays there.
    user->_clearedCampaignIndex = 3;
    user->_recentPlayingCampaignIndex = 3;
    auto* menu = Screen();
    EXPECT_EQ(menu->_selectIndex, 3);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(menu->_stageInfo[size_t(i)]->sceneObject()->activeSelf(), i == 3) << i;
}

TEST_F(ChapterSelect, ArrowsFollowTheClearedChapterTheOpenDayAndTheEnds) {
    // Last played 0 differs from last cleared 1, so the screen opens on chapter 0, leaving two
    // steps forward: chapter 1, then chapter 2 as the one after the last cleared.
    user->_clearedCampaignIndex = 1;
    user->_recentPlayingCampaignIndex = 0;
    auto* menu = Screen();
    ASSERT_EQ(menu->_selectIndex, 0);
    EXPECT_FALSE(menu->_oPrev->activeSelf()) << "chapter 0 has no previous";
    EXPECT_TRUE(menu->_oNext->activeSelf());
    menu->OnButtonNext();
    menu->OnButtonNext();
    ASSERT_EQ(menu->_selectIndex, 2);
    EXPECT_FALSE(menu->_oNext->activeSelf()) << "chapter 2 is not cleared yet";
    // Calls the handler although its arrow is hidden: the handler itself has to refuse the step,
    // not just the button's visibility.
    menu->OnButtonNext();
    EXPECT_EQ(menu->_selectIndex, 2);
    EXPECT_EQ(menu->_btnState.currentTabNum, 0);
    // Cleared through chapter 2, the last row still waits for its open day.
    user->_clearedCampaignIndex = 3;
    // The cleared index changed while the screen was open, so this step works only if progress is
    // read at the press.
    menu->OnButtonNext();
    ASSERT_EQ(menu->_selectIndex, 3);
    EXPECT_FALSE(menu->_oNext->activeSelf()) << "the last slot";
    EXPECT_EQ(menu->_state.currentTabNum, 1) << "not open by date";
    EXPECT_EQ(menu->_btnState.currentTabNum, 2);
    h.log.Clear();
    menu->ButtonAct_Start();
    EXPECT_FALSE(h.log.Contains("'SELECT'")) << "a chapter before its day does not start";
}

TEST_F(ChapterSelect, AChapterBeyondTheNextIsLocked) {
    user->_clearedCampaignIndex = -1;
    // Only chapter 0 is within reach with nothing cleared, yet the last played index opens chapter
    // 2. Its open day is 0, so the lock comes from progress and not from the date.
    user->_recentPlayingCampaignIndex = 2;
    auto* menu = Screen();
    ASSERT_EQ(menu->_selectIndex, 2);
    EXPECT_EQ(menu->_state.currentTabNum, 1);
    EXPECT_EQ(menu->_btnState.currentTabNum, 2);
}

TEST_F(ChapterSelect, AKeptGameOpensItsChapterAndANewStartAsksFirst) {
    user->_clearedCampaignIndex = 2;
    // Without the kept game, last played 0 against last cleared 2 would open chapter 0.
    KeepStoryGame(1);
    auto* menu = Screen();
    EXPECT_EQ(menu->_selectIndex, 1);
    EXPECT_EQ(menu->_btnState.currentTabNum, 1);
    EXPECT_TRUE(menu->_stageInfo[1]->_oSaved->activeSelf());
    menu->OnButtonPrev();
    EXPECT_FALSE(menu->_stageInfo[0]->_oSaved->activeSelf()) << "only the kept chapter is marked";
    EXPECT_EQ(menu->_btnState.currentTabNum, 0);
    // Returns to the kept chapter, where a plain start would replace the saved game; the log is
    // emptied so the next check sees only what the start writes.
    menu->OnButtonNext();
    h.log.Clear();
    menu->ButtonAct_Start();
    EXPECT_FALSE(h.log.Contains("'SELECT'"));
    // Set to a different value first, so the 0 expected below must have been written by
    // continuing.
    GameController::_gameMode = 1;
    menu->OnButtonContinue();
    EXPECT_EQ(GameController::_gameMode, 0);
    EXPECT_TRUE(GameController::_continue);
    EXPECT_EQ(state->_mapID, "campaign02");
    EXPECT_EQ(user->_recentPlayingCampaignIndex, 1);
    EXPECT_TRUE(h.log.Contains("'SELECT'"));
    // Invoked directly, in place of an answer to the question. The flag is still true from
    // continuing, so false shows that a new start resets it.
    menu->CallbackNewStart();
    EXPECT_FALSE(GameController::_continue);
}

TEST_F(ChapterSelect, SlotNamesAndTheirDateLock) {
    auto* menu = Screen();
    UICampaignSlot* last = menu->_stageInfo[3].get();
    // The screen opens on chapter 0, which leaves this slot inactive; activating it by hand makes
    // it fill in its name and date lock.
    last->sceneObject()->SetActive(true);
    EXPECT_EQ(last->_tName->text, "stage 4");
    EXPECT_FALSE(last->_isOpen);
    // Moving the first login back three days makes today day 3. The slot is then switched off and
    // on because it works out its lock on activation.
    user->_firstLoginDate -= 3;
    last->sceneObject()->SetActive(false);
    last->sceneObject()->SetActive(true);
    EXPECT_TRUE(last->_isOpen) << "day 3 opens it";
}

TEST_F(ChapterSelect, PickingTheSelectedMarkerAgainFliesInFromTwiceTheDistance) {
    auto* rigObj = engine::SceneObject::Create("rig");
    auto* rig = rigObj->AddComponent<CampaingStageMarker>();
    rig->_aCam = engine::SceneObject::Create("cam")->transform();
    rig->_aDist = engine::SceneObject::Create("dist")->transform();
    rig->_duration = 0.5f;
    for (int i = 0; i < 2; ++i) {
        auto* marker = engine::SceneObject::Create("m" + std::to_string(i));
        marker->transform()->setPosition({float(i) * 10, 0, 0});
        // Marker 0 sits at x 0 with distance 6, marker 1 at x 10 with distance 7, so position and
        // distance both tell which one the rig reached.
        rig->_posList.push_back({marker->transform(), 6.0f + float(i), 30, 0});
    }
    rig->MoveToPoint(1);
    // Longer than the 0.5 second flight, so the rig has arrived before the checks.
    h.StepSeconds(0.6f);
    EXPECT_NEAR(rig->_aCam->position().x, 10, 1e-3);
    EXPECT_NEAR(rig->_aDist->localPosition().z, 7, 1e-3);
    rig->MoveToPoint(1);
    // Checked before any step runs: the jump from 7 to 14 happens inside the call, and the flight
    // then brings it back to 7.
    EXPECT_NEAR(rig->_aDist->localPosition().z, 14, 1e-3) << "starts from twice the distance";
    h.StepSeconds(0.6f);
    EXPECT_NEAR(rig->_aDist->localPosition().z, 7, 1e-3);
    rig->MoveToPoint(0);
    h.Step();
    // After one step the distance is on its way from 7 to 6. A doubled start would be near 12 and
    // fail the bound.
    EXPECT_LT(rig->_aDist->localPosition().z, 7.01f) << "another marker does not jump out";
}

}  // namespace
