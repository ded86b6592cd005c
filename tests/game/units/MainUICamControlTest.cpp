// The front end's camera set-ups: one at a time, each with its culling mask.
#include "game/units/MainUICamControl.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/testing/Harness.h"

namespace gametest {
namespace {

using QXPackage::Vorlane::MainUICamControl;

TEST(MainUICamControlTest, OneSetUpAtATimeAndAnUnknownIdShowsNone) {
    engine::testing::Harness h;
    auto* holder = engine::SceneObject::Create("cams");
    holder->SetActive(false);
    auto* control = holder->AddComponent<MainUICamControl>();
    control->_camera = engine::SceneObject::Create("ui camera")->AddComponent<engine::Camera>();
    int mask = 1;
    for (const char* id : {"main", "customShip", "campaign", "stage"}) {
        MainUICamControl::CamEntity e;
        e._id = id;
        e._virtualCam = engine::SceneObject::Create(id);
        e._layerMask = (mask <<= 1);
        control->_camEntity.push_back(e);
    }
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
    control->ActiveCam("campaign");
    EXPECT_EQ(shown(), "campaign stage ");
    EXPECT_EQ(control->_camera->cullingMask, 8);
    control->SoloCam("nowhere");
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(control->_camera->cullingMask, 8);
}

}  // namespace
}  // namespace gametest
