// The battle map's help button, in a game booted as the app starts and played
// up to the player's first stage turn: it sits on the side menu clear of every
// other button, and a tap on it shows the map's tip with the game paused; its
// Next button pages through it and on into the terrain tip of the same press,
// whose close button ends both, and the game runs again with the side menu
// still answering. The back key closes them too and goes no further. At
// 1280x720 and 800x600.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareDevice.h"
#include "engine/services/AndroidBridge.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/PauseGame.h"
#include "framework/ui/UITipDialogue.h"
#include "framework/ui/UITipManager.h"
#include "game/data/GameCoreState.h"
#include "game/screens/battle/MenuInGameSide.h"
#include "game/world/GameController.h"
#include "tools/StageShotScript.h"

namespace {

using namespace QXPackage;
using namespace QXPackage::Vorlane;

class MapHelp : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override {
        engine::Random::InitState(3);
        stageshot::Options o;
        o.stageLevel = 10;
        o.drawEveryFrame = false;
        o.settle = 30;
        ASSERT_TRUE(stageshot::Run(o, device));
        ASSERT_EQ(stageshot::ActiveState(), "PlayerTurn");
        side = MenuInGameSide::Instance();
        ASSERT_NE(side, nullptr);
        tips = UITipManager::Instance();
        ASSERT_NE(tips, nullptr) << "the game scene carries its tip dialogues";
    }
    void TearDown() override {
        engine::Renderer::SetDevice(nullptr);
        if (auto core = GameCoreState::Instance()) core->WaitForSaveWorker();
        engine::AndroidBridge::ResetState();
        GameController::_gameMode = 0;
        UITipManager::_IsWaitTipClose = false;
        PauseGame::pauseDepth = 0;
    }

    static engine::Rect RectOf(engine::SceneObject* o) {
        return o->GetComponent<engine::RectTransform>()->WorldRect();
    }
    void Tap(engine::SceneObject* o) {
        ASSERT_NE(o, nullptr);
        ASSERT_TRUE(o->activeInHierarchy()) << o->name();
        h.Touch(RectOf(o).center());
        h.StepSeconds(0.3f);
    }
    engine::SceneObject* Side(const std::string& path) const {
        auto* t = side->transform()->Find(path);
        return t ? t->sceneObject() : nullptr;
    }
    engine::SceneObject* Tip(const std::string& path) const {
        auto* t = tips->transform()->Find(path);
        return t ? t->sceneObject() : nullptr;
    }
    bool Shown(const char* tip) const { return Tip(tip) && Tip(tip)->activeInHierarchy(); }
    int Page(const char* tip) const { return Tip(tip)->GetComponent<UITipDialogue>()->_pageIndex; }

    engine::testing::Harness h;
    engine::SoftwareDevice device{GetParam().first, GetParam().second};
    MenuInGameSide* side = nullptr;
    UITipManager* tips = nullptr;
};

TEST_P(MapHelp, TheHelpButtonFitsBesideTheOtherButtons) {
    auto [w, hgt] = GetParam();
    auto* help = side->transform()->Find("Column/BtnHelp");
    ASSERT_NE(help, nullptr);
    engine::Rect r = RectOf(help->sceneObject());
    EXPECT_GE(r.x, 0.0f);
    EXPECT_GE(r.y, 0.0f);
    EXPECT_LE(r.x + r.width, float(w));
    EXPECT_LE(r.y + r.height, float(hgt));
    EXPECT_GE(r.height, 30.0f) << "big enough for a finger";
    // Every other button on screen, the side menu's own and the map's panels', stays free.
    for (auto* button : engine::FindObjectsOfType<engine::Button>()) {
        auto* o = button->sceneObject();
        if (o == help->sceneObject() || !o->activeInHierarchy() || !o->GetComponent<engine::RectTransform>())
            continue;
        engine::Rect other = RectOf(o);
        bool apart = other.x >= r.x + r.width || r.x >= other.x + other.width || other.y >= r.y + r.height ||
                     r.y >= other.y + other.height;
        EXPECT_TRUE(apart) << "the help button covers " << o->name();
    }
    // And the turn count beside it.
    auto* count = side->transform()->Find("Column/Turn/Count");
    ASSERT_NE(count, nullptr);
    auto* label = count->sceneObject()->GetComponent<engine::Text>();
    ASSERT_NE(label, nullptr);
    auto* box = count->sceneObject()->GetComponent<engine::RectTransform>();
    engine::Rect turn = box->WorldRect();
    float toScreen = turn.width / box->CanvasRect().width;
    float textRight = turn.x + turn.width / 2 + toScreen * label->preferredWidth() / 2;
    EXPECT_LT(textRight, r.x) << "the turn count ends left of the help button";
}

TEST_P(MapHelp, TheMapTipPagesOnIntoTheTerrainTipAndClosesWithTheGameRunningAgain) {
    Tap(Side("Column/BtnHelp"));
    ASSERT_TRUE(Shown("tipMap"));
    EXPECT_FALSE(Shown("tipTerrain")) << "one tip at a time";
    EXPECT_TRUE(Tip("tipMap/bTipClose")->activeSelf()) << "a help button shows the close button";
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the game waits while the tip shows";

    // The map tip's three pages, then the terrain tip of the same press.
    for (int page = 0; page < 3; ++page) {
        ASSERT_TRUE(Shown("tipMap")) << "page " << page;
        EXPECT_EQ(Page("tipMap"), page);
        Tap(Tip("tipMap/Window/bNext"));
    }
    EXPECT_FALSE(Shown("tipMap"));
    ASSERT_TRUE(Shown("tipTerrain")) << "paging past the last page leads on to the next tip";
    EXPECT_EQ(Page("tipTerrain"), 0);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Tap(Tip("tipTerrain/Window/bNext"));
    EXPECT_EQ(Page("tipTerrain"), 1);

    Tap(Tip("tipTerrain/bTipClose"));
    EXPECT_FALSE(Shown("tipMap"));
    EXPECT_FALSE(Shown("tipTerrain"));
    EXPECT_EQ(PauseGame::GetPauseDepth(), 0);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the game runs again";
    EXPECT_EQ(stageshot::ActiveState(), "PlayerTurn");

    // The map answers again: End turn hands the turn to the opponents.
    Tap(Side("Column/BtnEndTurn"));
    EXPECT_NE(stageshot::ActiveState(), "PlayerTurn");
    EXPECT_FALSE(h.log.HasErrors());
}

// The back key on the map with a help tip up closes the tip's whole press and
// goes no further: the map stays on the player's turn with nothing else opened.
TEST_P(MapHelp, TheBackKeyClosesTheTipsAndNothingElse) {
    const std::string before = stageshot::ActiveState();
    Tap(Side("Column/BtnHelp"));
    ASSERT_TRUE(Shown("tipMap"));
    h.Key(engine::KeyCode::Escape);
    h.StepSeconds(0.3f);
    EXPECT_FALSE(Shown("tipMap"));
    EXPECT_FALSE(Shown("tipTerrain")) << "the rest of the press is dropped";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(stageshot::ActiveState(), before) << "the key was not passed on to the map's menus";
    EXPECT_EQ(side->_MenuLifeStep(), MenuLifeStep::Live);
}

INSTANTIATE_TEST_SUITE_P(Screens, MapHelp,
                         ::testing::Values(std::pair<int, int>{1280, 720}, std::pair<int, int>{800, 600}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
