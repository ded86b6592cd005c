// A seeded stage played through the scene graph by taps on screen positions
// only: the player taps a ship (the info panel shows it), ends turns with the
// side menu's button until the turn limit (shortened to three turns here, so
// that the test stays short), reads the result screen (a loss pays and shows
// half the reward, no ad, no next-stage button) and taps "Play again", which
// loads a new game of the same stage up to its first turn. The status bar
// follows the game throughout. At 1280x720 and 800x600.
#include <gtest/gtest.h>

#include <string>

#include "../WholeGameDriver.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/ModalNormal.h"
#include "game/screens/battle/MenuInGameInfo.h"
#include "game/screens/battle/MenuInGameSide.h"
#include "game/screens/battle/MenuInGameStat.h"
#include "game/screens/battle/MenuStageResult.h"

namespace {

using namespace QXPackage;
using namespace QXPackage::Vorlane;
using wholegame::GameSetup;
using wholegame::WholeGame;

class ResultFlow : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override {
        auto [w, hgt] = GetParam();
        engine::Application::SetScreen(w, hgt, 0);
        GameSetup setup;
        setup.mode = 1;
        setup.seed = 5;
        setup.stageLevel = 2;  // not cleared before
        setup.clearedStageBefore = 1;
        ASSERT_TRUE(game.Start(setup));
        ASSERT_TRUE(WaitFor("PlayerTurn"));
        menus = MenuManager::Instance();
        ASSERT_NE(menus, nullptr);
        AnswerNotice();
    }
    void TearDown() override {
        engine::Application::SetScreen(1280, 720, 0);
        if (auto core = GameCoreState::Instance()) core->WaitForSaveWorker();
        wholegame::ClearProcessState();
    }
    bool WaitFor(const std::string& state, int seconds = 180) {
        for (int i = 0; i < 60 * seconds && WholeGame::Active() != state; ++i) h.Step();
        return WholeGame::Active() == state;
    }
    void AnswerNotice() {
        h.StepSeconds(0.5f);
        if (auto* notice = menus->FindMenuFromActived<ModalNormal>("modalNewTurn")) Tap(notice->_oYes.get());
        h.StepSeconds(0.5f);
    }
    void Tap(engine::SceneObject* o) {
        ASSERT_NE(o, nullptr);
        ASSERT_TRUE(o->activeInHierarchy()) << o->name();
        h.Touch(o->GetComponent<engine::RectTransform>()->WorldRect().center());
    }
    engine::SceneObject* Part(engine::Component* menu, const std::string& path) {
        auto* t = menu ? menu->transform()->Find(path) : nullptr;
        return t ? t->sceneObject() : nullptr;
    }
    static std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text : "(none)"; }

    engine::testing::Harness h;
    WholeGame game;
    MenuManager* menus = nullptr;
};

TEST_P(ResultFlow, EndTurnsToTheResultScreenAndPlayAgain) {
    auto [w, hgt] = GetParam();
    auto user = UserData::Instance;
    auto play = user->GetPlayData();
    auto* stat = MenuInGameStat::Instance();
    ASSERT_NE(stat, nullptr);
    EXPECT_EQ(TextOf(stat->_tTrun), "1/" + std::to_string(play->_maxTurn));
    EXPECT_EQ(TextOf(stat->_tStar), std::to_string(play->GetTeam(0)->_star.Value()));
    engine::Rect bar = Part(stat, "Bar")->GetComponent<engine::RectTransform>()->WorldRect();
    EXPECT_GE(bar.x, 0.0f);
    EXPECT_LE(bar.x + bar.width, float(w)) << "the status bar fits the screen";

    // A tap on the player's first ship shows it in the info panel.
    auto side0 = play->GetTeam(0);
    ASSERT_FALSE(side0->_unitList.empty());
    GridMover* ship = side0->_unitList.front().get();
    auto* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    // The turn opened with the camera on that ship, so it is in view.
    glm::vec3 at = cam->WorldToScreenPoint(MakeWorldHexa::Instance()->GetPointFromMat(ship->_currentGrid));
    h.Touch({at.x, at.y});
    h.StepSeconds(0.3f);
    auto* info = MenuInGameInfo::Instance();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->_mover.get(), ship);
    EXPECT_TRUE(info->_anchors->activeInHierarchy());
    EXPECT_EQ(TextOf(info->_tName), ship->GetShipInfo()->Name());
    EXPECT_EQ(TextOf(info->_tContents), MenuInGameInfo::UnitContents(*ship->GetShipInfo(), 4));
    engine::Rect panel = Part(info, "Panel/Content")->GetComponent<engine::RectTransform>()->WorldRect();
    EXPECT_GE(panel.x, 0.0f);
    EXPECT_LE(panel.x + panel.width, float(w)) << "the info panel fits the screen";

    play->_maxTurn = 3;
    for (int turn = 1; turn <= 3; ++turn) {
        ASSERT_EQ(WholeGame::Active(), "PlayerTurn");
        auto* side = MenuInGameSide::Instance();
        ASSERT_NE(side, nullptr);
        Tap(Part(side, "Column/BtnEndTurn"));
        if (turn < 3) {
            ASSERT_TRUE(WaitFor("PlayerTurn"));
            AnswerNotice();
            EXPECT_EQ(TextOf(MenuInGameStat::Instance()->_tTrun), std::to_string(turn + 1) + "/3");
        }
    }
    ASSERT_TRUE(WaitFor("StageResult", 10));
    h.StepSeconds(0.6f);
    auto* result = menus->FindMenuFromActived<MenuStageResult>("menuStageResult");
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(TextOf(result->_tTitle), "DEFEATED");
    auto reward = StageModel::GetCampaign("stage")->GetReward(user->_recentStageIndex);
    EXPECT_EQ(TextOf(result->_tReward), ResultReward::RewardText(ResultReward::Paid(reward, false, false)));
    EXPECT_FALSE(result->_bDoubleRaward->activeSelf()) << "a loss offers no ad";
    EXPECT_TRUE(Part(result, "Window/Buttons/Set0")->activeSelf()) << "no next stage after a first loss";
    EXPECT_EQ(MenuInGameStat::Instance()->_MenuLifeStep(), MenuLifeStep::Dead) << "the HUD makes way";
    for (const char* b : {"Window/Buttons/Set0/Restart", "Window/Buttons/Set0/Exit"}) {
        engine::Rect r = Part(result, b)->GetComponent<engine::RectTransform>()->WorldRect();
        EXPECT_GE(r.x, 0.0f) << b;
        EXPECT_LE(r.x + r.width, float(w)) << b;
        EXPECT_LE(r.y + r.height, float(hgt)) << b;
        EXPECT_GE(r.height, 40.0f) << b;
    }

    Tap(Part(result, "Window/Buttons/Set0/Restart"));
    ASSERT_TRUE(WaitFor("PlayerTurn", 60)) << "a new game of the same stage";
    EXPECT_EQ(UserData::Instance->GetPlayData()->_turn.Value(), 1);
    EXPECT_FALSE(GameState::_endGame);
}

INSTANTIATE_TEST_SUITE_P(Screens, ResultFlow,
                         ::testing::Values(std::pair<int, int>{1280, 720}, std::pair<int, int>{800, 600}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
