// A shipped unit template drawn on the software device as the map draws it:
// the player's design with mirrored wing parts merged into the model, the
// team colour, and the selection outline that ShowSelect turns on (yellow
// around the ship) and off again. With VORLANE_DOCS_OUT set the selected
// frame is also written there as a PNG (docs/ship-outline.png is made so).
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareDevice.h"
#include "engine/resources/Resources.h"
#include "game/data/GameState.h"
#include "game/units/GridMover.h"
#include "game/units/TeamColorSet.h"
#include "game/world/MakeWorldHexa.h"
#include "tests/game/ShipModelFixture.h"

using namespace gametest;

namespace {

// The software device is a member here, so each test draws into its own 480 by 300 picture, and
// the renderer holds a pointer to it between SetUp and TearDown.
class ShipOutlinePicture : public ShipModelFixture {
protected:
    void SetUp() override {
        ShipModelFixture::SetUp();
        engine::Renderer::SetDevice(&device);
        auto* cam = engine::SceneObject::Create("cam")->AddComponent<engine::Camera>();
        cam->sceneObject()->setTag("MainCamera");
        // The camera looks down at the origin from 2.6 up and 1.6 back, about 58 degrees below the
        // horizontal, so the unit must stay near the origin to be in the picture.
        cam->transform()->setPosition({0, 2.6f, -1.6f});
        cam->transform()->LookAt({0, 0, 0});
        cam->fieldOfView = 40;
        cam->clearFlags = engine::CameraClear::SolidColor;
        cam->backgroundColor = {0.04f, 0.05f, 0.1f, 1};
        auto* sun = engine::SceneObject::Create("sun")->AddComponent<engine::Light>();
        sun->transform()->setEulerAngles({50, 30, 0});
        engine::RenderSettings::sun = sun;
        engine::RenderSettings::ambientLight = {0.35f, 0.35f, 0.4f, 1};
    }
    void TearDown() override {
        // The renderer must let go of the device before the fixture is destroyed, since the
        // pointer would otherwise outlive the member it points to.
        engine::Renderer::SetDevice(nullptr);
        engine::RenderSettings::Reset();
        ShipModelFixture::TearDown();
    }
    int YellowPixels() {
        std::vector<uint8_t> px;
        int w = 0, hh = 0;
        EXPECT_TRUE(device.ReadPixels(px, w, hh));
        int n = 0;
        // Four bytes make a pixel and the fourth is ignored. Yellow needs strong red and green
        // with little blue: the background, about (10, 13, 26), fails on red, and the team
        // colour's full blue fails the last test.
        for (size_t i = 0; i + 3 < px.size(); i += 4) n += px[i] > 200 && px[i + 1] > 180 && px[i + 2] < 80;
        return n;
    }
    engine::SoftwareDevice device{480, 300};
};

TEST_F(ShipOutlinePicture, TheSelectedUnitShowsItsPartsAndAYellowOutline) {
    engine::SceneObject* templ = engine::Resources::LoadTemplate("Object/Ship/ship_Cruiser_1");
    ASSERT_NE(templ, nullptr) << "the generated unit templates are part of the build";
    tuning->_matOutlineMask = engine::Resources::Load<engine::Material>("Materials/matOutlineMask");
    tuning->_matOutlineFill = engine::Resources::Load<engine::Material>("Materials/matOutlineFill");
    // A copy takes the team colour, so the material held by the resources keeps its own.
    auto team =
        std::make_shared<engine::Material>(*engine::Resources::Load<engine::Material>("Materials/TeamColor"));
    team->SetColor("_TeamColor", {0.25f, 0.55f, 1, 1});
    state->_teamMat = {team};
    // Both rows have to be registered before the design is applied, because a part without a row
    // is left out of the model.
    for (const char* id : {"part_wing01", "part_head01"}) {
        auto row = std::make_shared<ShipCustomParts>();
        row->id = id;
        row->_template = std::string("Object/Part/") + id;
        Register(row);
    }
    auto design = std::make_shared<UnitData>(ShipType::Cruiser, 1, 0);
    auto wing = Part("part_wing01", 0, true);
    wing->_pos = {3, 0, -3};
    auto head = Part("part_head01", 1);
    head->_pos = {0, 1.8f, 7.2f};
    design->_partList->_parts = {wing, head};
    // UpdateShipDesign is given a ship type and a team but no design, so the design has to be
    // stored under that type first.
    user->_equipmentStroy[ShipType::Cruiser] = design;

    engine::SceneObject* unit = engine::Instantiate(templ);
    world->UpdateShipDesign(unit, ShipType::Cruiser, 0);
    unit->GetComponent<TeamColorSet>()->SetTeam(0);
    auto* mover = unit->AddComponent<GridMover>();
    // Waiting for the outline workers before the first step keeps the picture from depending on
    // how fast they run.
    ASSERT_TRUE(Outline::WaitForWorkers(10));
    h.Step(2);
    auto* model = unit->transform()->Find("model")->sceneObject()->GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(model->mesh);
    EXPECT_EQ(model->mesh->uv3.size(), model->mesh->vertices.size());
    // Nothing is yellow before the selection, so the yellow counted later comes from ShowSelect
    // and not from the ship or its light.
    EXPECT_EQ(YellowPixels(), 0);

    mover->ShowSelect(true);
    h.Step(2);
    // The bound is loose, about a thousandth of the 144000 pixels, so small changes in the ship's
    // shape do not break the test.
    EXPECT_GT(YellowPixels(), 150);
    if (const char* out = std::getenv("VORLANE_DOCS_OUT"))
        EXPECT_TRUE(engine::Screenshot::SavePng(device, out));

    mover->ShowSelect(false);
    h.Step(2);
    EXPECT_EQ(YellowPixels(), 0);
}

}  // namespace
