// The prototypes' numbers: the planet viewer's zoom and orbit speed, the log
// tables, the scene loader's single start and the mode selection into "battle".
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Harness.h"
#include "samples/prototypes/CameraCtrl.h"
#include "samples/prototypes/UILoadScene.h"
#include "samples/prototypes/UIModeSelect.h"
#include "samples/prototypes/cosTable.h"

namespace {

// The harness is a member, so each test runs in a fresh one.
class PrototypesTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
};

TEST_F(PrototypesTest, TheViewerZoomsWithinItsLimitsAndOrbitsByDistance) {
    auto* cam = engine::SceneObject::Create("Cam")->AddComponent<CameraCtrl>();
    cam->dist = 210;
    cam->Zoom(1);
    EXPECT_FLOAT_EQ(cam->dist, 200);  // 182.7 is raised to the minimum
    cam->dist = 4800;
    // Zooming out from 4800 would pass the upper limit, so the distance stops at 5000.
    cam->Zoom(-1);
    EXPECT_FLOAT_EQ(cam->dist, 5000);
    cam->dist = 400;
    cam->Zoom(1);
    // One step in multiplies the distance by 0.87: 400 becomes 348, which lies within the limits
    // and is kept as it is.
    EXPECT_FLOAT_EQ(cam->dist, 400 * 0.87f);
    // The speed is not proportional to the distance: half of 400 gives 1.2, not 1. The distance
    // 150 lies below the zoom minimum of 200 and is reached here only because dist is set
    // directly.
    struct Case {
        float dist, speed;
    } cases[] = {{400, 2}, {150, 0.6f}, {200, 1.2f}};
    for (auto& c : cases) {
        cam->dist = c.dist;
        EXPECT_NEAR(cam->OrbitSpeed(), c.speed, 1e-5f) << c.dist;
    }
}

TEST_F(PrototypesTest, TheLogTablesHoldTheirLines) {
    std::string table = cosTable::TableText();
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 12);
    // rfind with position 0 can match only at the very start, so a result of 0 means that the text
    // begins with this line.
    EXPECT_EQ(table.rfind("col.rgb += tex2D(_MainTex, input.uv + float2(i * 1, i * 0) * res).rgb;\n", 0), 0u);
    EXPECT_NE(table.find(" * res).rgb * 0.5;\n"), std::string::npos);
    std::string corners = cosTable::CornerText();
    EXPECT_EQ(corners.rfind("-0.8660254 -0.49999997\n-0.8660254 0.50000006\n", 0), 0u);
    // In exact arithmetic this would be 0; the tiny number is the cosine of 90 degrees in single
    // precision. The texts thus pin the float arithmetic and its formatting, not just the shape.
    EXPECT_NE(corners.find("-4.371139e-08 1\n"), std::string::npos);
    // Six corners in a square of side 0.2375: 0.059375 and 0.178125 are a quarter and three
    // quarters of it, 0.11875 is half.
    EXPECT_EQ(cosTable::UvText(),
              "0 0.059375\n0 0.178125\n0.11875 0.2375\n0.2375 0.178125\n0.2375 0.059375\n0.11875 0\n");
}

TEST_F(PrototypesTest, TheLoaderStartsOnceOnTheFirstFrameAfterItsWait) {
    auto* loader = engine::SceneObject::Create("Loader")->AddComponent<UILoadScene>();
    loader->sceneName = "NoSuchScene";
    h.StepSeconds(0.9f);
    EXPECT_EQ(loader->loadsStarted, 0);
    // This makes 1.2 seconds in all, so the start falls between 0.9 and 1.2. The further second
    // shows that it is not repeated.
    h.StepSeconds(0.3f);
    EXPECT_EQ(loader->loadsStarted, 1);
    h.StepSeconds(1);
    EXPECT_EQ(loader->loadsStarted, 1);
}

TEST_F(PrototypesTest, TheModeSelectionLoadsTheBattleScene) {
    auto* select = engine::SceneObject::Create("Mode")->AddComponent<UIModeSelect>();
    // Kept across the scene change, so that the object is still there when the load it began
    // completes.
    engine::DontDestroyOnLoad(select->sceneObject());
    select->ButtonAct_Go();
    EXPECT_TRUE(h.log.Contains("button click!!!"));
    h.StepSeconds(1);
    EXPECT_TRUE(h.log.Contains("\"battle\" complete: "));
    auto* active = engine::SceneManager::GetActiveScene();
    ASSERT_TRUE(active);
    EXPECT_EQ(active->name(), "battle");
}

}  // namespace
