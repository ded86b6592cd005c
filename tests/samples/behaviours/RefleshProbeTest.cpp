// The probe button: drawn at the bottom right, pressed it asks the probe for
// a render and comes back once the render has finished.
#include "samples/behaviours/RefleshProbe.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/imgui/GUI.h"
#include "engine/testing/Harness.h"

namespace {

using engine::GUI;

class RefleshProbeTest : public ::testing::Test {
protected:
    RefleshProbeTest() {
        GUI::Reset();
        engine::Application::SetScreen(800, 600, 96);
    }
    ~RefleshProbeTest() override { GUI::Reset(); }
    engine::testing::Harness h;
};

TEST_F(RefleshProbeTest, ThePressedButtonWaitsForTheProbesRender) {
    auto* o = engine::SceneObject::Create("Probe");
    auto* probe = o->AddComponent<engine::ReflectionProbe>();
    auto* button = o->AddComponent<RefleshProbe>();
    button->probeComponent = probe;
    h.Step();
    ASSERT_EQ(GUI::drawCalls().size(), 2u);
    EXPECT_EQ(GUI::drawCalls()[0].text, "ReflectionProbe");
    EXPECT_EQ(GUI::drawCalls()[0].rect.x, 690);
    EXPECT_EQ(GUI::drawCalls()[0].rect.y, 535);
    EXPECT_EQ(GUI::drawCalls()[0].rect.width, 100);
    EXPECT_EQ(GUI::drawCalls()[1].text, "Reflesh");
    EXPECT_EQ(GUI::drawCalls()[1].rect.x, 700);
    EXPECT_EQ(GUI::drawCalls()[1].rect.y, 560);

    GUI::InjectPress({740, 570});
    h.Step();
    EXPECT_TRUE(button->isReflesh);
    EXPECT_FALSE(button->isButtonActive);
    h.Step();  // the request goes out
    EXPECT_EQ(button->renderID, 1);
    EXPECT_FALSE(button->isReflesh);
    EXPECT_EQ(GUI::drawCalls().size(), 1u);  // only the box while it renders
    h.Step();                                // served
    EXPECT_TRUE(button->isButtonActive);
    EXPECT_FALSE(probe->IsFinishedRendering(7));
}

}  // namespace
