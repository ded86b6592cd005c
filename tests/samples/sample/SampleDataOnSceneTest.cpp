// The scene model of the samples is made by the start-up hook in a scene that
// lacks it, and a copy that a later scene brings destroys itself.
#include "samples/sample/SampleDataOnScene.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/testing/Harness.h"

namespace {

TEST(SampleDataOnSceneTest, TheStartUpHookMakesOneAndKeepsIt) {
    engine::testing::Harness h;
    ModelOnScene<>::OnLoad();
    auto* model = SampleDataOnScene::Instance();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->sceneObject()->name(), "[SampleDataOnScene]");
    ModelOnScene<>::OnLoad();
    EXPECT_EQ(engine::FindObjectsOfType<SampleDataOnScene>().size(), 1u);
    auto* copy = engine::SceneObject::Create("Later")->AddComponent<SampleDataOnScene>();
    (void)copy;
    h.Step();
    EXPECT_EQ(engine::FindObjectsOfType<SampleDataOnScene>().size(), 1u);
    EXPECT_EQ(SampleDataOnScene::Instance(), model);
}

}  // namespace
