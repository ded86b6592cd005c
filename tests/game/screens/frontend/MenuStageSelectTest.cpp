// The stage selection screen on a hand-made stage row: the selectable window
// (four below the last cleared stage up to the next one), the dots that count
// backwards from the next stage, the arrows, the kept game deciding where the
// screen opens and asking before a new start, what starting hands the turn
// controller, the stage map's circle of positions and the enemy icons per level.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../GameFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/frontend/MenuStageSelect.h"
#include "game/screens/frontend/StageMarker.h"
#include "game/screens/frontend/UIStageInfo.h"
#include "game/screens/frontend/UIStageTrail.h"
#include "game/screens/frontend/UIStageUITrailToMarker.h"

namespace {

using namespace QXPackage;
using namespace QXPackage::Vorlane;

// Builds the stage selection screen and its parts from bare scene objects and compares what they
// show with the user's progress. The inputs are the index of the last cleared stage and an
// optional kept game; the screen reads both while opening, so a test sets them before it calls
// Screen(). From there the arrow and start buttons are called directly, and the results are read
// from the widgets, the log and the static fields of GameController. Stage indices count from 0
// while the printed numbers count from 1. The three colours differ so that a dot's state can be
// told from its colour.
const engine::Color kCleared{0, 1, 0, 1}, kNext{0, 0, 1, 1}, kLocked{0.5f, 0.5f, 0.5f, 1};

class StageSelect : public gametest::GameFixture {
protected:
    // Set in the constructor because GoogleTest runs it before SetUp(), so the base fixture finds
    // the choice already made.
    StageSelect() { withController = false; }

    void SetUp() override {
        GameFixture::SetUp();
        row = std::make_shared<StageModel>();
        // This id is what a started game must leave in the state's map id.
        row->id = "stage";
        row->_smallMap = {"s"};
        gametest::Register(row);
    }

    engine::SceneObject* Child(engine::SceneObject* parent, const std::string& name) {
        return engine::SceneObject::Create(name, parent->transform());
    }

    // The screen with six dots, built inactive; Open() enables it as the menu manager would.
    MenuStageSelect* Screen() {
        root = engine::SceneObject::Create("MenuStageSelect");
        // Inactive while the parts are wired; the activation at the end opens the screen with
        // everything in place. Each call replaces root, so a test that builds several screens
        // destroys the old one first.
        root->SetActive(false);
        auto* menu = root->AddComponent<MenuStageSelect>();
        auto* info = Child(root, "Info");
        menu->_uiInfo = info->AddComponent<UIStageInfo>();
        for (const char* t : {"Stage", "MapSize", "Reward"}) {
            auto* text = Child(info, t)->AddComponent<engine::Text>();
            if (std::string(t) == "Stage") menu->_uiInfo->_tStage = text;
        }
        for (int i = 0; i < 4; ++i)
            menu->_uiInfo->_aEnemies.emplace_back(Child(info, "E" + std::to_string(i)));
        menu->_oNext = Child(root, "Next");
        menu->_oPrev = Child(root, "Prev");
        // Six dots are one more than the window can hold: the next stage and the four below it,
        // plus the last cleared stage's own place among them, make five, and the sixth shows how a
        // surplus dot behaves.
        for (int j = 0; j < 6; ++j) {
            auto* dotObj = Child(root, "Dot" + std::to_string(j));
            auto* dot = dotObj->AddComponent<UIStageTrail>();
            dot->_iSlot = dotObj->AddComponent<engine::Image>();
            dot->_tStageNum = Child(dotObj, "Num")->AddComponent<engine::Text>();
            dot->_oSaved = Child(dotObj, "Saved");
            // Tab 0 is the open look and tab 1 the locked one. The colours below follow their own
            // order: cleared, next, locked.
            dot->_state.objList = {Child(dotObj, "Open"), Child(dotObj, "Lock")};
            dot->_colorState = {kCleared, kNext, kLocked};
            menu->_stageTrail.emplace_back(dot);
        }
        // Tab 0 holds the plain start, tab 1 the choice shown on the kept game's stage.
        menu->_btnState.objList = {Child(root, "Start"), Child(root, "Kept")};
        root->SetActive(true);
        return menu;
    }

    // A kept stage game at the stage index.
    void KeepStageGame(int stageIndex) {
        // Has to run before Screen(), which picks its opening stage from the kept game.
        auto game = std::make_shared<HexaPlayData>("stage");
        game->_stageIndex = stageIndex;
        user->_playStageData = game;
        user->_writeStage = true;
    }

    std::shared_ptr<StageModel> row;
    engine::SceneObject* root = nullptr;
};

TEST_F(StageSelect, TheWindowRunsFromFourBelowTheLastClearedToTheNextStage) {
    struct Case {
        int cleared, first, last;
    } cases[] = {{-1, 0, 0}, {2, 0, 3}, {10, 6, 11}};
    for (const Case& c : cases) {
        user->_clearedStageIndex = c.cleared;
        auto* menu = Screen();
        EXPECT_EQ(menu->_selectIndex, c.last) << "opens on the next stage";
        // Ten presses are more than the widest window needs (6 to 11 takes five), so the selection
        // is pushed against its end and must stay there.
        for (int i = 0; i < 10; ++i) menu->OnButtonNext();
        EXPECT_EQ(menu->_selectIndex, c.last) << c.cleared;
        EXPECT_FALSE(menu->_oNext->activeSelf());
        for (int i = 0; i < 10; ++i) menu->OnButtonPrev();
        EXPECT_EQ(menu->_selectIndex, c.first) << c.cleared;
        EXPECT_FALSE(menu->_oPrev->activeSelf());
        // A window of a single stage has no position with both arrows. In the others one step up
        // from the first stage lies inside, for example 7 in 6 to 11.
        if (c.first < c.last) {
            menu->OnButtonNext();
            EXPECT_TRUE(menu->_oNext->activeSelf()) << c.cleared;
            EXPECT_TRUE(menu->_oPrev->activeSelf()) << c.cleared;
        }
        engine::DestroyImmediate(root);
    }
}

TEST_F(StageSelect, FirstRunShowsStageOneAsTheNextStageAndNoArrows) {
    user->_clearedStageIndex = -1;
    auto* menu = Screen();
    EXPECT_EQ(menu->_selectIndex, 0);
    EXPECT_FALSE(menu->_oNext->activeSelf());
    EXPECT_FALSE(menu->_oPrev->activeSelf());
    // Dot 0 stands for the next stage, here index 0, printed as 1.
    UIStageTrail* next = menu->_stageTrail[0].get();
    EXPECT_EQ(next->_tStageNum->text, "1");
    EXPECT_EQ(next->_iSlot->color, kNext);
    EXPECT_EQ(next->_state.currentTabNum, 0);
    EXPECT_FALSE(next->_oSaved->activeSelf());
    EXPECT_EQ(menu->_uiInfo->_tStage->text, "1");
    EXPECT_EQ(menu->_btnState.currentTabNum, 0);
    // The dots before the first stage do not exist; the UI over them is invisible.
    EXPECT_EQ(UIStageUITrailToMarker::Opacity(-1, 0), 0.0f);
    // With the second argument at 0, opacity falls with distance: full at 0, half at 1, gone at 3.
    // Index -1 is also one step away, yet gives 0 because no such stage exists.
    EXPECT_EQ(UIStageUITrailToMarker::Opacity(0, 0), 1.0f);
    EXPECT_EQ(UIStageUITrailToMarker::Opacity(1, 0), 0.5f);
    EXPECT_EQ(UIStageUITrailToMarker::Opacity(3, 0), 0.0f);
}

TEST_F(StageSelect, DotsCountBackwardsFromTheNextStageInTheirColours) {
    // Clearing index 3 makes index 4 the next stage, so dot j stands for index 4 - j. The kept
    // game at index 2 therefore marks dot 2, printed as 3, and dot 5 would be index -1.
    user->_clearedStageIndex = 3;
    KeepStageGame(2);
    auto* menu = Screen();
    struct Dot {
        std::string number;
        engine::Color colour;
        bool saved;
    } want[] = {{"5", kNext, false},
                {"4", kCleared, false},
                {"3", kCleared, true},
                {"2", kCleared, false},
                {"1", kCleared, false}};
    for (size_t j = 0; j < 5; ++j) {
        UIStageTrail* dot = menu->_stageTrail[j].get();
        EXPECT_EQ(dot->_tStageNum->text, want[j].number) << j;
        EXPECT_EQ(dot->_iSlot->color, want[j].colour) << j;
        EXPECT_EQ(dot->_oSaved->activeSelf(), want[j].saved) << j;
        EXPECT_EQ(dot->_state.currentTabNum, 0) << j;
    }
    // A dot before the first stage stands for nothing and is hidden.
    EXPECT_FALSE(menu->_stageTrail[5]->sceneObject()->activeSelf());
    // A dot after the next stage is locked and its number is not written.
    auto* obj = engine::SceneObject::Create("lockedDot");
    auto* dot = obj->AddComponent<UIStageTrail>();
    dot->_iSlot = obj->AddComponent<engine::Image>();
    dot->_tStageNum = obj->AddComponent<engine::Text>();
    dot->_colorState = {kCleared, kNext, kLocked};
    // Index 5 lies one past the next stage, 4, and so is locked. This dot has neither tab objects
    // nor a saved mark, and Init has to work without them.
    dot->Init(5);
    EXPECT_EQ(dot->_iSlot->color, kLocked);
    EXPECT_EQ(dot->_tStageNum->text, "");
    EXPECT_EQ(dot->_state.currentTabNum, 1);
}

TEST_F(StageSelect, AKeptGameOpensOnItsStageAndStartingThereAsksFirst) {
    user->_clearedStageIndex = 10;
    KeepStageGame(8);
    auto* menu = Screen();
    // The window here is 6 to 11 and would open on 11; the kept game's stage takes precedence.
    EXPECT_EQ(menu->_selectIndex, 8);
    EXPECT_EQ(menu->_btnState.currentTabNum, 1) << "continue and new start";
    menu->OnButtonNext();
    EXPECT_EQ(menu->_btnState.currentTabNum, 0) << "another stage has the plain start";
    h.log.Clear();
    // Preset to true because a new start sets it to false, so a value still true shows that no
    // start went through. The selection is 9 by now, not the kept game's 8, and the start is held
    // back all the same.
    GameController::_continue = true;
    menu->ButtonAct_GameStart();
    EXPECT_FALSE(h.log.Contains("'SELECT'")) << "a kept game is not thrown away without asking";
    EXPECT_TRUE(GameController::_continue);
}

TEST_F(StageSelect, StartAndContinueHandTheTurnControllerTheStage) {
    user->_clearedStageIndex = 4;
    for (bool continued : {false, true}) {
        auto* menu = Screen();
        // The screen opens on the next stage, 5, and one step back gives the 4 expected below.
        menu->OnButtonPrev();
        // The mode, the continue flag and the map id are preset to values other than the expected
        // ones, so each check proves a write in both rounds.
        GameController::_gameMode = 0;
        GameController::_continue = !continued;
        state->_mapID = "campaign01";
        h.log.Clear();
        if (continued)
            menu->OnButtonContinue();
        else
            menu->StartGame();
        EXPECT_EQ(GameController::_gameMode, 1);
        EXPECT_EQ(GameController::_continue, continued);
        EXPECT_EQ(state->_mapID, "stage");
        EXPECT_EQ(user->_recentStageIndex, 4);
        EXPECT_TRUE(h.log.Contains("_selectIndex :  4"));
        EXPECT_TRUE(h.log.Contains("'SELECT'"));
        engine::DestroyImmediate(root);
    }
}

TEST_F(StageSelect, TheStageMapRepeatsItsPositionsAroundTheCircle) {
    auto* rig = engine::SceneObject::Create("rig")->AddComponent<StageMarker>();
    // Twenty-four positions make a full circle at 15 degrees each.
    for (int i = 0; i < 24; ++i) {
        rig->_posStar.emplace_back(engine::SceneObject::Create("p" + std::to_string(i))->transform());
        rig->_aLine.emplace_back(engine::SceneObject::Create("l" + std::to_string(i)));
    }
    rig->_aCam = engine::SceneObject::Create("cam")->transform();
    // Indices wrap in both directions: 24 becomes 0 and -1 becomes 23, where a plain remainder
    // would stay negative.
    EXPECT_EQ(rig->GetPoint(24), rig->_posStar[0].get());
    EXPECT_EQ(rig->GetPoint(-1), rig->_posStar[23].get());
    // Angles run against the index: position 1 is 360 - 15 = 345, and 25 wraps to 1 and gives the
    // same.
    EXPECT_FLOAT_EQ(StageMarker::AngleOf(1), 345.0f);
    EXPECT_FLOAT_EQ(StageMarker::AngleOf(0), 0.0f);
    EXPECT_FLOAT_EQ(StageMarker::AngleOf(25), 345.0f);
    // Without the flag the camera is at its angle at once. With it the turn takes time, hence the
    // 1.2 seconds stepped before 360 - 30 = 330 is read.
    rig->MoveToPoint(1, false);
    EXPECT_NEAR(rig->_aCam->localEulerAngles().y, 345.0f, 0.01f);
    rig->MoveToPoint(2, true);
    h.StepSeconds(1.2f);
    EXPECT_NEAR(rig->_aCam->localEulerAngles().y, 330.0f, 0.01f);
    // The lines of the last five cleared stages.
    user->_clearedStageIndex = 7;
    rig->UpdateLine();
    for (int i = 0; i < 24; ++i) EXPECT_EQ(rig->_aLine[size_t(i)]->activeSelf(), i >= 3 && i <= 7) << i;
}

TEST_F(StageSelect, EnemyIconsGrowEveryTenLevels) {
    auto* obj = engine::SceneObject::Create("info");
    auto* info = obj->AddComponent<UIStageInfo>();
    for (int i = 0; i < 4; ++i)
        info->_aEnemies.emplace_back(engine::SceneObject::Create("e" + std::to_string(i)));
    struct Case {
        int level, icons;
    } cases[] = {{0, 1}, {9, 1}, {10, 2}, {19, 2}, {20, 3}, {29, 3}, {30, 4}, {55, 4}};
    for (const Case& c : cases) {
        info->Init(row, c.level);
        int shown = 0;
        for (auto& e : info->_aEnemies) shown += e->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, c.icons) << c.level;
    }
}

}  // namespace
