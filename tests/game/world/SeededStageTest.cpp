// The game as the app starts it: the settings' start machine takes the boot
// scene through the title page and the main menu (where the stage selection is
// entered and its start pressed) into a new stage game, the game graph builds the world and opens the
// player's turn, and the software backend draws the map: the floor's cells,
// planets and the team-coloured ships, not a blank screen.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/core/StartupHooks.h"
#include "engine/fsm/Fsm.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareDevice.h"
#include "engine/testing/Harness.h"
#include "framework/FsmEntity.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/MenuStartPage.h"
#include "framework/ui/ModalNormal.h"
#include "game/data/GameCoreState.h"
#include "game/data/GameState.h"
#include "game/data/HexaPlayData.h"
#include "game/data/UserData.h"
#include "game/data/UserState.h"
#include "game/screens/battle/MenuInGameSide.h"
#include "game/screens/frontend/MenuStageSelect.h"
#include "game/units/GridMover.h"
#include "game/world/GameController.h"

namespace {

using QXPackage::FsmEntity;
using namespace QXPackage::Vorlane;

std::string Active() {
    return FsmEntity::currentFsm ? FsmEntity::currentFsm->activeStateName() : "";
}

class SeededStage : public ::testing::Test {
protected:
    void TearDown() override {
        // The turn's save runs on its own thread; it must end before the process and its data folder go.
        if (auto core = GameCoreState::Instance()) core->WaitForSaveWorker();
        engine::Renderer::SetDevice(nullptr);
        GameController::_gameMode = 0;
    }
    // Boots like the app, presses start on the title page once it shows its
    // button, enters the stage selection from the main menu, starts the stage
    // there, and steps until the player's first turn.
    void Boot() {
        engine::Random::InitState(11);
        engine::Renderer::SetDevice(&device);
        engine::StartupHooks::Boot("Boot");
        bool pressed = false, selecting = false, started = false;
        for (int i = 0; i < 60 * 120 && Active() != "PlayerTurn"; ++i) {
            auto* title = QXPackage::MenuStartPage::Instance();
            if (!pressed && title && title->_MenuLifeStep() == QXPackage::MenuLifeStep::Live) {
                title->OnButtonStart();
                pressed = true;
            }
            if (pressed && !selecting && Active() == "MainMenu") {
                FsmEntity::SendEvent("STAGE");
                selecting = true;
            }
            auto* stages = MenuStageSelect::Instance();
            if (selecting && !started && stages && stages->_MenuLifeStep() == QXPackage::MenuLifeStep::Live) {
                stages->StartGame();
                started = true;
            }
            h.Step();
        }
    }

    engine::testing::Harness h;
    engine::SoftwareDevice device{480, 270};
};

TEST_F(SeededStage, TheStartMachineRunsANewStageGameToThePlayersTurn) {
    Boot();
    ASSERT_EQ(Active(), "PlayerTurn");
    EXPECT_EQ(GameController::_gameMode, 1) << "the app starts a stage game";
    EXPECT_TRUE(h.log.Contains("phase StageWorld"));
    auto user = UserData::Instance;
    ASSERT_TRUE(user);
    auto game = user->GetPlayData(1);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->_turn.Value(), 1);
    EXPECT_GE(game->_player.size(), 2u);
    ASSERT_FALSE(game->_player[0]->_unitList.empty()) << "the player's first Observer";
    EXPECT_FALSE(h.log.Contains("loaded with errors")) << "the scenes and graphs load cleanly";
    EXPECT_FALSE(h.log.Contains("object template \"Object/")) << "every template the tables name exists";
}

TEST_F(SeededStage, TheMapIsDrawnWithCellsPlanetsAndTheTeamColouredShips) {
    Boot();
    ASSERT_EQ(Active(), "PlayerTurn");
    // The map alone: the new-turn notice and the side menu would cover a ship standing under them.
    if (auto* menus = QXPackage::MenuManager::Instance())
        if (auto* notice = menus->FindMenuFromActived<QXPackage::ModalNormal>("modalNewTurn"))
            notice->sceneObject()->SetActive(false);
    if (auto* side = MenuInGameSide::Instance()) side->sceneObject()->SetActive(false);
    h.Step(30);
    std::vector<uint8_t> rgba;
    int w = 0, hgt = 0;
    ASSERT_TRUE(device.ReadPixels(rgba, w, hgt));
    ASSERT_EQ(w * hgt * 4, int(rgba.size()));

    // A blank or flat screen has a handful of colours; the map has many.
    std::set<uint32_t> colours;
    int background = 0;
    for (size_t i = 0; i < rgba.size(); i += 4) {
        colours.insert(uint32_t(rgba[i] >> 3) << 10 | uint32_t(rgba[i + 1] >> 3) << 5 |
                       uint32_t(rgba[i + 2] >> 3));
        if (rgba[i] < 16 && rgba[i + 1] < 16 && rgba[i + 2] < 24) ++background;
    }
    EXPECT_GT(colours.size(), 150u);
    EXPECT_LT(background, w * hgt * 3 / 4) << "most of the screen is the map, not the dark background";

    // The player's Observer is drawn where the camera sees it: hiding its model changes those pixels.
    auto* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    auto* observer = UserData::Instance->GetPlayData(1)->_player[0]->_unitList[0].get();
    ASSERT_NE(observer, nullptr);
    ASSERT_TRUE(observer->_model) << "the unit template has its model";
    // Each side's ships wear that side's material.
    auto state = GameState::Instance();
    auto game = UserData::Instance->GetPlayData(1);
    for (size_t team = 0; team < game->_player.size(); ++team)
        for (auto& unit : game->_player[team]->_unitList) {
            auto* r = unit->_model->GetComponent<engine::MeshRenderer>();
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->sharedMaterial(), state->_teamMat[team]) << "team " << team;
        }
    EXPECT_NE(state->_teamMat[0]->GetColor("_TeamColor"), state->_teamMat[1]->GetColor("_TeamColor"));
    glm::vec3 at = camera->WorldToScreenPoint(observer->transform()->position());
    ASSERT_GT(at.z, 0);
    int x = int(at.x), y = hgt - 1 - int(at.y);
    ASSERT_TRUE(x >= 3 && x < w - 3 && y >= 3 && y < hgt - 3) << "the Observer is on screen";
    auto patch = [&](const std::vector<uint8_t>& px) {
        std::vector<uint8_t> out;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx)
                for (int c = 0; c < 3; ++c) out.push_back(px[size_t(((y + dy) * w + (x + dx)) * 4 + c)]);
        return out;
    };
    observer->_model->SetActive(false);
    h.Step();
    std::vector<uint8_t> without;
    ASSERT_TRUE(device.ReadPixels(without, w, hgt));
    EXPECT_NE(patch(rgba), patch(without));
}

}  // namespace
