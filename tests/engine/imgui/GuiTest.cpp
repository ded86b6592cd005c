// The immediate-mode GUI: a pass records what its controls drew, a press
// reaches the control under it, skins hand out styles to copy.
#include "engine/imgui/GUI.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/imgui/GUILayout.h"
#include "engine/imgui/GuiBehaviour.h"
#include "engine/testing/Harness.h"

namespace engine {
namespace {

class Panel : public GuiBehaviour {
public:
    static constexpr std::string_view ClassName = "tests.GuiPanel";
    // Issues its three controls in a fixed order, box, button, layout button; the tests pick them
    // out of the recorded calls by index 0, 1 and 2.
    void OnGUI() override {
        GUI::backgroundColor = Color{1, 0, 0, 1};
        GUI::Box(Rect{10, 10, 100, 50}, "Title");
        // The colour is static and stays until it is set again, so without this line the buttons
        // would be recorded red as well.
        GUI::backgroundColor = Color::White();
        if (GUI::Button(Rect{20, 30, 80, 20}, "Press")) ++presses;
        if (GUILayout::Button(GUIContent("Fixed"), GUI::skin().button, 30, 12)) ++fixedPresses;
    }
    int presses = 0, fixedPresses = 0;
};

class GuiTest : public ::testing::Test {
protected:
    // The GUI state is static, so it is reset before each test and again after it, while the
    // harness still exists.
    GuiTest() { GUI::Reset(); }
    ~GuiTest() override { GUI::Reset(); }
    testing::Harness h;
};

TEST_F(GuiTest, APassRecordsEveryControlWithItsColours) {
    SceneObject::Create("P")->AddComponent<Panel>();
    h.Step();
    const auto& calls = GUI::drawCalls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, GuiDrawCall::Kind::Box);
    EXPECT_EQ(calls[0].text, "Title");
    EXPECT_EQ(calls[0].backgroundColor, (Color{1, 0, 0, 1}));
    EXPECT_EQ(calls[1].kind, GuiDrawCall::Kind::Button);
    EXPECT_EQ(calls[1].backgroundColor, Color::White());
    EXPECT_EQ(calls[2].rect.width, 30);
    EXPECT_EQ(calls[2].rect.height, 12);
}

TEST_F(GuiTest, APressReachesOnlyTheControlUnderItOnce) {
    auto* panel = SceneObject::Create("P")->AddComponent<Panel>();
    h.Step();
    // The point lies inside both the box (x 10 to 110, y 10 to 60) and the button (x 20 to 100, y
    // 30 to 50). The box does not keep the press from the button.
    GUI::InjectPress({50, 40});
    h.Step();
    EXPECT_EQ(panel->presses, 1);
    // A further step without a new press must not count the old one again.
    h.Step();
    EXPECT_EQ(panel->presses, 1);
    // The layout chooses where this button goes, so its place is taken from the recorded call.
    Rect fixed = GUI::drawCalls()[2].rect;
    GUI::InjectPress(fixed.center());
    h.Step();
    EXPECT_EQ(panel->fixedPresses, 1);
    EXPECT_EQ(panel->presses, 1);
}

TEST_F(GuiTest, ADisabledDrawerDrawsNothing) {
    auto* panel = SceneObject::Create("P")->AddComponent<Panel>();
    panel->setEnabled(false);
    h.Step();
    EXPECT_TRUE(GUI::drawCalls().empty());
}

TEST_F(GuiTest, StylesAreFoundWithoutCaseAndCopiesChangeAlone) {
    const GUISkin& skin = GUI::skin();
    EXPECT_EQ(&skin.GetStyle("Button"), &skin.button);
    EXPECT_EQ(&skin.GetStyle("Label"), &skin.GetStyle("label"));
    EXPECT_EQ(skin.FindStyle("nope"), nullptr);
    // GetStyle returns a reference and falls back to the label style for an unknown name, with a
    // log line, where FindStyle gives null.
    EXPECT_EQ(&skin.GetStyle("nope"), &skin.label);
    EXPECT_TRUE(h.log.Contains("\"nope\""));
    // Taken by value: a reference would let the changes below reach the skin that all controls
    // share.
    GUIStyle copy = skin.GetStyle("Button");
    copy.margin = RectOffset(2, 2, 2, 2);
    copy.fontSize = 11;
    EXPECT_NE(skin.button.margin, copy.margin);
    EXPECT_EQ(skin.button.fontSize, 0);
}

}  // namespace
}  // namespace engine
