// The front end's camera set-ups: one at a time, each with its culling mask.
#include "game/units/MainUICamControl.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/testing/Harness.h"

namespace gametest {
namespace {

using QXPackage::Vorlane::MainUICamControl;

TEST(MainUICamControlTest, OneSetUpAtATimeAndAnUnknownIdShowsNone) {
    engine::testing::Harness h;
    auto* holder = engine::SceneObject::Create("cams");
    // The holder stays inactive while the camera and the list are filled in, because enabling
    // already picks a set-up and would find an empty list.
    holder->SetActive(false);
    auto* control = holder->AddComponent<MainUICamControl>();
    control->_camera = engine::SceneObject::Create("ui camera")->AddComponent<engine::Camera>();
    int mask = 1;
    for (const char* id : {"main", "customShip", "campaign", "stage"}) {
        MainUICamControl::CamEntity e;
        e._id = id;
        e._virtualCam = engine::SceneObject::Create(id);
        // The mask doubles before it is stored, so the four set-ups get 2, 4, 8 and 16, and the
        // camera's mask tells which one was applied last.
        e._layerMask = (mask <<= 1);
        control->_camEntity.push_back(e);
    }
    // Ids come out in list order, not in the order of activation, so "campaign" stands before
    // "stage" below.
    auto shown = [&] {
        std::string s;
        for (auto& e : control->_camEntity)
            if (e._virtualCam->activeSelf()) s += e._id + " ";
        return s;
    };
    holder->SetActive(true);  // the first set-up when enabled
    EXPECT_EQ(shown(), "main ");
    EXPECT_EQ(control->_camera->cullingMask, 2);
    MainUICamControl::ActiveStageCam();
    EXPECT_EQ(shown(), "stage ");
    EXPECT_EQ(control->_camera->cullingMask, 16);
    // Unlike the solo calls, this leaves the stage set-up active, yet the camera takes the mask of
    // the set-up just named.
    control->ActiveCam("campaign");
    EXPECT_EQ(shown(), "campaign stage ");
    EXPECT_EQ(control->_camera->cullingMask, 8);
    // An unknown id still switches every set-up off, but the camera keeps its last mask, 8.
    control->SoloCam("nowhere");
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(control->_camera->cullingMask, 8);
}

// The front-end scenes take their set-ups from one template.
TEST(MainUICamControlTest, TheTemplateCarriesTheFourSetUpsOfTheFrontEnd) {
    engine::testing::Harness h;
    auto* templ = engine::Resources::LoadTemplate("Object/Cameras/MainUICams");
    ASSERT_NE(templ, nullptr);
    auto* cams = engine::Instantiate(templ);
    auto* control = cams->GetComponent<MainUICamControl>();
    ASSERT_NE(control, nullptr);
    ASSERT_NE(control->_camera.get(), nullptr);
    std::string ids;
    for (auto& e : control->_camEntity) {
        ids += e._id + " ";
        ASSERT_TRUE(e._virtualCam) << e._id;
        EXPECT_EQ(e._virtualCam->name(), e._id);
    }
    // The order matters: enabling shows the first entry, here customShip, so a scene wanting
    // another set-up has to ask for it.
    EXPECT_EQ(ids, "customShip main campaign stage ");
    EXPECT_TRUE(control->_camEntity[0]._virtualCam->activeSelf());  // the first when enabled
    MainUICamControl::ActiveMainCam();
    EXPECT_FALSE(control->_camEntity[0]._virtualCam->activeSelf());
    EXPECT_TRUE(control->_camEntity[1]._virtualCam->activeSelf());
    MainUICamControl::ActiveCustomizeCam();
    // 33 is 32 + 1, that is layers 0 and 5.
    EXPECT_EQ(control->_camera->cullingMask, 33);  // the hangar shows its own layers only
}

}  // namespace
}  // namespace gametest
