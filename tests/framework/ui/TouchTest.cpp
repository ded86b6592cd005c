// Touch and gestures: taps on 3D objects by distance, cancelled touches, slide
// thresholds, the idle timer, drag-proof buttons and clicks, the physical drag
// threshold and the virtual camera's zoom.
#include <gtest/gtest.h>

#include <string>

#include "../FrameworkWorld.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "framework/ui/DisableDragButtonClick.h"
#include "framework/ui/GestureDetector.h"
#include "framework/ui/MarkerUICamera.h"
#include "framework/ui/NoTouchTimer.h"
#include "framework/ui/PhysicalDragThreshold.h"
#include "framework/ui/TouchHandler.h"
#include "framework/ui/UITouchSpin.h"
#include "framework/ui/VirtualCamPinchZoom.h"

namespace fwtest {
namespace {

using namespace QXPackage;

// Fills in the position and leaves every other field at its default, for tests that call the
// pointer handlers directly.
engine::PointerEventData At(glm::vec2 p) {
    engine::PointerEventData d;
    d.position = p;
    return d;
}

// A 400x300 screen; the UI camera shows 0.01 world units per pixel; the main
// camera looks down +z at a box.
class Touches : public ::testing::Test {
protected:
    Touches() {
        engine::Application::SetScreen(400, 300, 96);
        auto* ui = engine::SceneObject::Create("UICamera");
        auto* uiCam = ui->AddComponent<engine::Camera>();
        uiCam->orthographic = true;
        // An orthographic size is half the visible height: 1.5 gives 3 units over 300 pixels,
        // hence 0.01 units per pixel.
        uiCam->orthographicSize = 1.5f;
        ui->AddComponent<MarkerUICamera>();
        auto* main = engine::SceneObject::Create("Main");
        main->setTag("MainCamera");
        main->AddComponent<engine::Camera>();
        auto* box = engine::SceneObject::Create("Planet");
        box->transform()->setPosition({0, 0, 10});
        // Wide enough that the rays used in the tap cases, which start near the middle of the
        // screen, hit it.
        box->AddComponent<engine::BoxCollider>()->size = {50, 50, 1};
        handler = engine::SceneObject::Create("Touch")->AddComponent<TouchHandler>();
        // These events are static and the listeners capture this fixture, so the destructor has to
        // remove them before the object goes away.
        TouchHandler::OnTouchSceneObject +=
            QXListener<engine::RaycastHit>(this, [this](engine::RaycastHit h) {
                ++taps;
                tapped = h.transform ? h.transform->sceneObject()->name() : "";
            });
        TouchHandler::OnTouchEnd += QXListener<glm::vec2>(this, [this](glm::vec2) { ++ends; });
        // One frame before the test body, so the components are running when the first touch
        // arrives.
        w.h.Step();
    }
    ~Touches() override {
        TouchHandler::OnTouchSceneObject.RemoveAllListener();
        TouchHandler::OnTouchEnd.RemoveAllListener();
        NoTouchTimer::_NoEventTimerLength = 0;
        NoTouchTimer::_OnNoEventTimerEnd.RemoveAllListener();
    }

    FrameworkWorld w;
    TouchHandler* handler = nullptr;
    int taps = 0, ends = 0;
    std::string tapped;
};

// At 0.01 units per pixel the moves of 10 and 30 pixels are 0.1 and 0.3 units, one on each side of
// the tap limit. The end event is expected once in every case, tap or not, so its listeners can
// rely on it for cleaning up.
TEST_F(Touches, ReleaseNearTheStartTapsTheObjectUnderIt) {
    struct Case {
        const char* name;
        float move;  // pixels between press and release
        bool cancel;
        int taps, ends;
    } cases[] = {
        {"0.1 units away is a tap", 10, false, 1, 1},
        {"0.3 units away is a drag", 30, false, 0, 1},
        {"a cancelled touch ends without a tap", 0, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        taps = ends = 0;
        w.h.TouchDown({200, 150});
        w.h.Step();
        EXPECT_TRUE(handler->touchStart);
        if (c.cancel) {
            // The cancel takes the place of the release. No TouchUp follows, so the handler has to
            // reset its state from the cancel alone.
            engine::Input::QueueCancelAll();
        } else {
            w.h.TouchMove({200 + c.move, 150});
            w.h.Step();
            w.h.TouchUp({200 + c.move, 150});
        }
        w.h.Step();
        w.h.Step();
        EXPECT_EQ(taps, c.taps);
        EXPECT_EQ(ends, c.ends);
        EXPECT_FALSE(handler->touchStart);
        EXPECT_FALSE(handler->objTouchStart);
        // tapped keeps the name from an earlier case, so it is compared only where a tap is
        // expected.
        if (c.taps) EXPECT_EQ(tapped, "Planet");
    }
    // After a cancel the next touch is tracked again.
    w.h.Touch({200, 150});
    // The last case reset the count and expects no tap, so the 1 comes from this new touch.
    EXPECT_EQ(taps, 1);
}

// Offsets are measured from the press, with y pointing up. In the second case (12, 15) is long
// enough both ways, but each axis drifts 9 px or more for the other, so nothing is reported. In
// the third, (3, 6) drifts 3 px and counts as up alone.
TEST_F(Touches, SlidesNeedDistanceAlongOneAxisAndReportOnce) {
    auto* g = engine::SceneObject::Create("Area")->AddComponent<GestureDetector>();
    // Screen height 300: a slide is 3 px, off-axis drift must stay under 9 px.
    int up = 0, down = 0, left = 0, right = 0;
    g->OnSlideUp += QXListener<>(this, [&] { ++up; });
    g->OnSlideDown += QXListener<>(g, [&] { ++down; });
    g->OnSlideLeft += QXListener<>(&left, [&] { ++left; });
    g->OnSlideRight += QXListener<>(&right, [&] { ++right; });
    struct Case {
        const char* name;
        glm::vec2 first, second;
        int up, down, left, right;
    } cases[] = {
        {"5% straight up, then on", {0, 15}, {0, 40}, 1, 0, 0, 0},
        {"4% sideways and 5% up", {12, 15}, {12, 15}, 0, 0, 0, 0},
        {"2% up with 1% drift", {3, 6}, {3, 6}, 1, 0, 0, 0},
        {"down", {0, -4}, {0, -4}, 0, 1, 0, 0},
        {"left", {-20, 2}, {-20, 2}, 0, 0, 1, 0},
        {"right", {20, -2}, {20, -2}, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        up = down = left = right = 0;
        glm::vec2 start{100, 100};
        auto begin = At(start), a = At(start + c.first), b = At(start + c.second);
        g->OnBeginDrag(begin);
        g->OnDrag(a);
        // The second drag is at least as far out as the first, so a detector that did not remember
        // its report would count twice.
        g->OnDrag(b);
        // The same detector serves all cases, so ending the drag has to make it ready for the next
        // one.
        g->OnEndDrag(b);
        EXPECT_EQ(up, c.up);
        EXPECT_EQ(down, c.down);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
    }
}

TEST_F(Touches, IdleTimerFiresOnceAfterItsLength) {
    int fired = 0;
    NoTouchTimer::_OnNoEventTimerEnd += QXListener<>(this, [&] { ++fired; });
    auto* timer = engine::SceneObject::Create("Idle")->AddComponent<NoTouchTimer>();
    NoTouchTimer::_NoEventTimerLength = 10;
    // Zero stands for "no touch yet". The 20 s that follow are twice the length and still must not
    // fire.
    NoTouchTimer::_recentTouchTime = 0;
    w.h.StepSeconds(20);
    EXPECT_EQ(fired, 0) << "no touch yet: the timer cannot fire";
    w.h.Touch({10, 10});
    w.h.StepSeconds(9.5f);
    EXPECT_EQ(fired, 0);
    // The timer counts up from the touch: 9.5 s have passed and the length is 10.
    EXPECT_GT(timer->_timer, 9);
    w.h.StepSeconds(1);
    EXPECT_EQ(fired, 1);
    w.h.StepSeconds(30);
    EXPECT_EQ(fired, 1);
    // After firing the timer rests at -1, which is why another 30 s add nothing.
    // RestartNoTouchTimer sets it going again without a touch.
    EXPECT_EQ(timer->_timer, -1);
    NoTouchTimer::RestartNoTouchTimer();
    w.h.StepSeconds(10.5f);
    EXPECT_EQ(fired, 2);
}

TEST_F(Touches, DragProofButtonClicksOnlyCloseToThePress) {
    auto* obj = engine::SceneObject::Create("Button");
    auto* button = obj->AddComponent<engine::Button>();
    auto* guard = obj->AddComponent<DisableDragButtonClick>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // The limit lies between 5 and 6 pixels. The test calls the guard's handlers and not the
    // button's own, so a counted click must have been passed on by the guard.
    for (auto [dx, expected] : {std::pair{5.0f, 1}, {6.0f, 0}}) {
        clicks = 0;
        auto down = At({50, 50}), up = At({50 + dx, 50});
        guard->OnPointerDown(down);
        guard->OnPointerUp(up);
        EXPECT_EQ(clicks, expected) << dx << " px";
    }
}

TEST_F(Touches, SpinClickIsIgnoredRightAfterADrag) {
    auto* spin = engine::SceneObject::Create("Spin")->AddComponent<UITouchSpin>();
    auto* model = engine::SceneObject::Create("Model");
    spin->rotAnchor = model->transform();
    int clicks = 0;
    spin->onClick += QXListener<>(this, [&] { ++clicks; });
    auto a = At({100, 100}), b = At({80, 100});
    spin->OnBeginDrag(a);
    spin->OnDrag(b);
    // The pointer went from x = 100 to 80, a change of -20, and the target speed is +20, so the
    // sign is turned round.
    EXPECT_FLOAT_EQ(spin->targetSpeedLerp, 20);  // dragging left spins positive
    w.h.Step(3);
    EXPECT_GT(model->transform()->localEulerAngles().y, 0);
    spin->OnEndDrag(b);
    // A click right at the end of a drag belongs to the drag and is dropped. After 0.3 s the same
    // call counts as a real click.
    spin->OnPointerClick(b);
    EXPECT_EQ(clicks, 0);
    w.h.StepSeconds(0.3f);
    spin->OnPointerClick(b);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Touches, DragThresholdFollowsTheScreenDensity) {
    // The density is set before the threshold component exists, so it is there when the component
    // works out its value.
    engine::Application::SetScreen(400, 300, 326);
    auto* obj = engine::SceneObject::Create("Events");
    auto* events = obj->AddComponent<engine::EventSystem>();
    obj->AddComponent<PhysicalDragThreshold>();
    w.h.Step();
    // At 326 dots per inch 64 pixels are about half a centimetre: 326 / 2.54 * 0.5 is roughly
    // 64.2.
    EXPECT_EQ(events->pixelDragThreshold, 64);
}

TEST_F(Touches, VirtualCameraGlidesThenPinches) {
    auto* vcam = engine::SceneObject::Create("VCam")->AddComponent<engine::VirtualCamera>();
    auto* zoom = engine::SceneObject::Create("Zoom")->AddComponent<VirtualCamPinchZoom>();
    zoom->cam = vcam;
    zoom->fovRange = {30, 80};
    vcam->m_Lens.FieldOfView = 60;
    zoom->SetFOV(40, true);
    // With true as second argument the view glides, so nothing has changed at the time of the
    // call. When the glide has arrived, forcedTargetFOV is back at 0.
    EXPECT_FLOAT_EQ(vcam->m_Lens.FieldOfView, 60);
    w.h.StepSeconds(20);
    EXPECT_FLOAT_EQ(zoom->forcedTargetFOV, 0);
    EXPECT_NEAR(vcam->m_Lens.FieldOfView, 40, 0.01f);
    // Fingers 10 px further apart narrow the view by 5 degrees.
    w.h.TouchDown({100, 100}, 1);
    w.h.TouchDown({200, 100}, 2);
    // This frame gives the pinch its starting distance of 100 px. The move to 110 px then takes 5
    // degrees off, from 40 to 35, which is inside fovRange.
    w.h.Step();
    w.h.TouchMove({210, 100}, 2);
    w.h.Step();
    EXPECT_NEAR(vcam->m_Lens.FieldOfView, 35, 0.01f);
    w.h.TouchUp({100, 100}, 1);
    w.h.TouchUp({210, 100}, 2);
    w.h.Step();
    vcam->m_Lens.Orthographic = true;
    // With false the value is applied at once, and for an orthographic lens it goes to
    // OrthographicSize. 7 lies outside the 30 to 80 of fovRange and is still taken as it is.
    zoom->SetFOV(7, false);
    EXPECT_FLOAT_EQ(vcam->m_Lens.OrthographicSize, 7);
}

}  // namespace
}  // namespace fwtest
