// The planet-module drag prototype in its scene: the fixed texts, the key S,
// and a drag (key A) whose piece paints the slots under its two points.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StartupHooks.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareDevice.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "samples/prototypes/MenuPlanetModule.h"
#include "samples/prototypes/UICellState.h"
#include "samples/prototypes/UIDragTarget.h"

namespace {

class PlanetModuleDrag : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::setHeadless(true);
        engine::Application::SetScreen(1280, 720, 0);
        UIDragTarget::_IsInDrag = false;
        engine::StartupHooks::Boot("ProtoPlanetModule");
        h.Step(2);
        module = engine::FindObjectOfType<MenuPlanetModule>();
        drag = engine::FindObjectOfType<UIDragTarget>();
        ASSERT_NE(module, nullptr);
        ASSERT_NE(drag, nullptr);
        ASSERT_EQ(module->_cellState.size(), 8u);
    }
    void TearDown() override { UIDragTarget::_IsInDrag = false; }

    UICellState* Cell(int i) { return module->_cellState[size_t(i)].get(); }
    engine::Color Colour(int i) { return Cell(i)->_iSlot->color; }
    glm::vec2 Centre(int i) {
        return Cell(i)->sceneObject()->GetComponent<engine::RectTransform>()->WorldRect().center();
    }
    void MoveMouse(glm::vec2 p) {
        engine::Input::QueueMouseMove(p);
        h.Step();
    }

    engine::testing::Harness h;
    MenuPlanetModule* module = nullptr;
    UIDragTarget* drag = nullptr;
};

TEST_F(PlanetModuleDrag, ItStartsEmptyAndTheKeySShowsTheFixedState) {
    EXPECT_EQ(module->_tFe->text, "+3");
    EXPECT_EQ(module->_tModule->text, "행성모듈 22/40");
    EXPECT_FALSE(module->_oDragFix->activeSelf());
    EXPECT_FALSE(drag->_dragTarget->sceneObject()->activeSelf());
    h.Key(engine::KeyCode::S);
    EXPECT_EQ(module->_tFe->text, "+8");
    EXPECT_EQ(module->_tModule->text, "행성모듈 26/40");
    EXPECT_TRUE(module->_oDragFix->activeSelf());
    for (auto& cell : module->_cellState) EXPECT_EQ(cell->_state, 1);
}

TEST_F(PlanetModuleDrag, SlotsUnderThePiecesPointsTakeTheUnderColoursUntilTheDragEnds) {
    const auto& colours = UIDragTarget::_SlotColors;
    ASSERT_EQ(colours.size(), 4u);
    // The piece's two points lie 120 canvas units apart, one cell (130 apart) each side of its centre.
    Cell(1)->_state = 1;
    engine::LogCapture log;
    h.Key(engine::KeyCode::A);
    EXPECT_TRUE(UIDragTarget::_IsInDrag);
    EXPECT_TRUE(log.Contains("(drag start)"));
    EXPECT_TRUE(drag->_dragTarget->sceneObject()->activeSelf());

    // Between cells 0 and 1: point A falls on 0 (empty), point B on 1 (filled).
    MoveMouse((Centre(0) + Centre(1)) * 0.5f);
    EXPECT_EQ(Colour(0), colours[2]);
    EXPECT_EQ(Colour(1), colours[3]);
    EXPECT_EQ(Colour(2), colours[0]);
    EXPECT_EQ(Colour(4), colours[0]);  // the row below is not under the piece

    // Further right: cell 0 is left behind.
    MoveMouse((Centre(2) + Centre(3)) * 0.5f);
    EXPECT_EQ(Colour(0), colours[0]);
    EXPECT_EQ(Colour(1), colours[1]);
    EXPECT_EQ(Colour(2), colours[2]);
    EXPECT_EQ(Colour(3), colours[2]);
    {
        // The drag as it looks; kept under VORLANE_DOCS_DIR when that names a folder.
        engine::SoftwareDevice device(1280, 720);
        engine::Renderer::SetDevice(&device);
        MoveMouse((Centre(1) + Centre(2)) * 0.5f);
        auto path = h.dir() / "planet-module-drag.png";
        EXPECT_TRUE(engine::Screenshot::SavePng(device, path.string()));
        if (const char* docs = std::getenv("VORLANE_DOCS_DIR"))
            std::filesystem::copy_file(path, std::filesystem::path(docs) / "planet-module-drag.png",
                                       std::filesystem::copy_options::overwrite_existing);
        engine::Renderer::SetDevice(nullptr);
    }

    MoveMouse((Centre(0) + Centre(1)) * 0.5f);
    h.Key(engine::KeyCode::A);
    EXPECT_FALSE(UIDragTarget::_IsInDrag);
    EXPECT_TRUE(log.Contains("(drag end)"));
    EXPECT_FALSE(drag->_dragTarget->sceneObject()->activeSelf());
    EXPECT_EQ(Colour(0), colours[0]);
    EXPECT_EQ(Colour(1), colours[1]);
}

}  // namespace
