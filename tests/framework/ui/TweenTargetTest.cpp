// Tween targets: where the element starts and ends for each direction setting,
// the timing of delay and durations, real-time tweens under a paused game,
// interrupted transitions and the slide presets' off-screen positions.
#include "framework/ui/TweenTarget.h"

#include <gtest/gtest.h>

#include "../FrameworkWorld.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/Menu.h"

namespace fwtest {
namespace {

using QXPackage::Menu;
using QXPackage::TweenTarget;

// Drives one TweenTarget over a scene object with a rect and an image, steps time by hand and
// checks where the element stands and which callbacks ran. The fixture sets rest at x 0, the open
// state at -300, the close state at 300, linear easing, 0.5 s to open and 0.3 s to close. A test
// adjusts what it needs, then opens, closes or applies a preset. The reverse flag and the time
// scale are static, so the destructor puts both back for the next test.
class TweenTargetTest : public ::testing::Test {
protected:
    TweenTargetTest() {
        Menu::isReverseOpen = false;
        auto* o = engine::SceneObject::Create("part");
        rect = o->AddComponent<engine::RectTransform>();
        image = o->AddComponent<engine::Image>();
        t.mainTarget = o->transform();
        t.useRectTransform = t.useLocalPos = true;
        t.openEase = t.closeEase = engine::Ease::Linear;
        t.openiningTime = 0.5f;
        t.closingTime = 0.3f;
        t._initState.pos = {0, 0, 0};
        t._openState.pos = {-300, 0, 0};
        t._closeState.pos = {300, 0, 0};
    }
    ~TweenTargetTest() override {
        Menu::isReverseOpen = false;
        engine::Time::setTimeScale(1);
    }
    float X() const { return rect->anchoredPosition.x; }

    // Declared first, so it exists before the constructor body creates scene objects and is
    // destroyed after t.
    FrameworkWorld world;
    engine::RectTransform* rect = nullptr;
    engine::Image* image = nullptr;
    TweenTarget t;
};

// Reversing swaps the two end states. One-direction mode makes the closing leave by the side the
// opening came from: both at -300, or both at 300 when reversed.
TEST_F(TweenTargetTest, TheDirectionsFollowOneDirModeAndTheReversedFlag) {
    struct Case {
        bool oneDir;
        bool reverse;
        float start;
        float end;
    } cases[] = {
        {false, false, -300, 300},
        {false, true, 300, -300},
        {true, false, -300, -300},
        {true, true, 300, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "oneDir " << c.oneDir << " reverse " << c.reverse);
        t.useOneDirMode = c.oneDir;
        Menu::isReverseOpen = c.reverse;
        // 55 is neither a start nor the resting place, so the checks show that Opening places the
        // element before any step and brings it to _initState, not back to where it stood.
        rect->anchoredPosition = {55, 0};
        t.Opening(nullptr, true);
        EXPECT_FLOAT_EQ(X(), c.start);
        world.h.StepWithDelta(0.1f, 6);
        EXPECT_NEAR(X(), 0.0f, 1e-3f);  // the resting state
        t.Closing(nullptr);
        world.h.StepWithDelta(0.1f, 4);
        EXPECT_NEAR(X(), c.end, 1e-3f);
    }
}

// The opening ends at 0.2 + 0.5 = 0.7 s, between the checks at 0.65 and 0.75 s. The closing ends
// at 0.3 s, between 0.25 and 0.35 s; with the delay added it would take 0.5 s.
TEST_F(TweenTargetTest, TheOpeningWaitsForItsDelayAndTheClosingHasNone) {
    t.delay = 0.2f;
    int opened = 0, closed = 0;
    t.Opening([&] { ++opened; }, true);
    world.h.StepWithDelta(0.05f, 13);  // 0.65 s
    EXPECT_EQ(opened, 0);
    world.h.StepWithDelta(0.05f, 2);  // 0.75 s
    EXPECT_EQ(opened, 1);
    t.Closing([&] { ++closed; });
    world.h.StepWithDelta(0.05f, 5);  // 0.25 s
    EXPECT_EQ(closed, 0);
    world.h.StepWithDelta(0.05f, 2);
    EXPECT_EQ(closed, 1);
}

TEST_F(TweenTargetTest, ClosingDuringTheOpeningRunsOnFromThereAndDropsTheOpeningsCallback) {
    int opened = 0, closed = 0;
    t.Opening([&] { ++opened; }, true);
    world.h.StepWithDelta(0.05f, 4);
    float standing = X();
    EXPECT_GT(standing, -300.0f);
    EXPECT_LT(standing, 0.0f);
    t.Closing([&] { ++closed; });
    world.h.StepWithDelta(0.05f);
    EXPECT_GT(X(), standing);  // from where it stood towards the close state
    // Now 0.55 s into the closing and 0.75 s after the opening began, so an opening still alive
    // would have raised opened by here.
    world.h.StepWithDelta(0.05f, 10);
    EXPECT_NEAR(X(), 300.0f, 1e-3f);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(closed, 1);
}

TEST_F(TweenTargetTest, RealTimeTweensRunWhileTheGameIsPaused) {
    t.useRealTime = true;
    int opened = 0;
    engine::Time::setTimeScale(0);
    t.Opening([&] { ++opened; }, true);
    world.h.StepWithDelta(0.1f, 6);
    EXPECT_EQ(opened, 1);
    EXPECT_NEAR(X(), 0.0f, 1e-3f);

    // The copy moves the same rect with the same settings but on scaled time, which stands still
    // at scale 0, so its callback never comes.
    TweenTarget scaled = t;
    scaled.useRealTime = false;
    int scaledOpened = 0;
    scaled.Opening([&] { ++scaledOpened; }, true);
    world.h.StepWithDelta(0.1f, 6);
    EXPECT_EQ(scaledOpened, 0);
}

TEST_F(TweenTargetTest, ColoursFadeInToTheRestingColourAndOutToTheClosingColour) {
    t.useLocalPos = false;
    t.useImage = true;
    // Opening takes this colour as the resting one; nothing else in the test sets it.
    image->color = engine::Color{0.2f, 0.4f, 0.6f, 1.0f};
    t.fromColor = engine::Color{0.2f, 0.4f, 0.6f, 0.0f};
    t.toColor = engine::Color{1, 1, 1, 0.0f};
    t.Opening(nullptr, true);
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
    world.h.StepWithDelta(0.1f, 6);
    EXPECT_NEAR(image->color.a, 1.0f, 1e-4f);
    EXPECT_NEAR(image->color.b, 0.6f, 1e-4f);
    t.Closing(nullptr);
    world.h.StepWithDelta(0.1f, 4);
    EXPECT_NEAR(image->color.a, 0.0f, 1e-4f);
    // Both end colours have alpha 0, so red tells them apart: 1 in toColor, 0.2 in fromColor.
    EXPECT_NEAR(image->color.r, 1.0f, 1e-4f);
}

TEST_F(TweenTargetTest, SlidePresetsStartAndEndJustOffTheCanvas) {
    auto* canvasObject = engine::SceneObject::Create("canvas");
    canvasObject->AddComponent<engine::Canvas>()->referenceResolution = {0, 0};
    auto* canvasRect = canvasObject->AddComponent<engine::RectTransform>();
    engine::Application::SetScreen(1080, 1920, 0);
    rect->transform()->SetParent(canvasObject->transform(), false);
    rect->sizeDelta = {200, 100};
    rect->anchoredPosition = {0, 0};
    // A fresh target drops the fixture's settings, so the flags, times and easing checked below do
    // not come from it.
    t = TweenTarget{};
    t.mainTarget = rect->transform();
    t.PresetFromRight();
    ASSERT_NE(canvasRect->size().x, 0.0f);
    EXPECT_FLOAT_EQ(canvasRect->size().x, 1080.0f);
    // x = 540 + 100 + 100 from the canvas's centre; the element rests where it was.
    EXPECT_FLOAT_EQ(t._openState.pos.x, 740.0f);
    EXPECT_FLOAT_EQ(t._closeState.pos.x, 740.0f);
    EXPECT_FLOAT_EQ(t._initState.pos.x, 0.0f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 0.0f);
    EXPECT_TRUE(t.useRectTransform && t.useLocalPos);
    EXPECT_FLOAT_EQ(t.openiningTime, 0.5f);
    EXPECT_FLOAT_EQ(t.closingTime, 0.3f);
    EXPECT_EQ(t.openEase, engine::Ease::OutQuint);

    t.PresetFromUp();
    // Half the canvas height, half the element's height and a margin of 100, as in the sideways
    // case.
    EXPECT_FLOAT_EQ(t._openState.pos.y, 960.0f + 50.0f + 100.0f);
    t.PresetScale();
    EXPECT_EQ(t._openState.scale, glm::vec3(0.0f));
    EXPECT_EQ(rect->transform()->localScale(), glm::vec3(1.0f));
}

}  // namespace
}  // namespace fwtest
