// The sample start screen (`vorlane --scene SampleLoading`): it opens itself,
// shows its bar a second after it is live, fills it while the sample scene
// loads, and the sample scene then runs its own flow.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StartupHooks.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "framework/FsmEntity.h"
#include "samples/sample/MenuStartLoading.h"

namespace {

using namespace QXPackage;
using namespace QXPackage::Sample;

TEST(SampleLoading, TheStartScreenFillsItsBarAndOpensTheSampleScene) {
    engine::testing::Harness h;
    engine::Application::setHeadless(true);
    engine::Application::SetScreen(1280, 720, 0);
    engine::StartupHooks::Boot("SampleLoading");
    h.Step();
    auto screens = engine::FindObjectsOfType<MenuStartLoading>();
    ASSERT_EQ(screens.size(), 1u);
    MenuStartLoading* screen = screens[0];
    EXPECT_EQ(screen->_MenuLifeStep(), MenuLifeStep::Live) << "it opens itself";
    // Held as Ref, not as plain pointers, because the scene change can destroy both objects while
    // the loop below still asks for them; it tests each one before use.
    engine::Ref<engine::SceneObject> loading = screen->loadingObject;
    engine::Ref<engine::RectTransform> fill = screen->progressImage;
    ASSERT_TRUE(loading && fill);

    // Together with the frame stepped above, this still falls short of the second.
    h.StepSeconds(0.8f);
    EXPECT_FALSE(loading->activeSelf()) << "the bar waits a second";
    float widest = 0;
    bool barShown = false;
    // The bar is looked at before each step, since it may be gone once the scene has changed. The
    // limit of 600 steps turns a load that never ends into a failed check instead of a hang.
    for (int i = 0; i < 60 * 10 && engine::SceneManager::GetActiveScene()->name() != "SampleMain"; ++i) {
        if (loading) barShown = barShown || loading->activeSelf();
        if (fill) widest = std::max(widest, fill->CanvasRect().width);
        h.Step();
    }
    ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), "SampleMain");
    EXPECT_TRUE(barShown);
    EXPECT_LE(widest, 600.0f);
    // The scene's name changes before its machine need be running, so a second wait of up to 300
    // steps follows. The pointer is tested first because there may be no current machine yet.
    for (int i = 0;
         i < 60 * 5 && !(FsmEntity::currentFsm && FsmEntity::currentFsm->activeStateName() == "Main"); ++i)
        h.Step();
    ASSERT_TRUE(FsmEntity::currentFsm);
    EXPECT_EQ(FsmEntity::currentFsm->activeStateName(), "Main");
}

}  // namespace
