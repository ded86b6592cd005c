// The map camera: taps on the map picked through the camera's ray onto the map
// plane, drag pan with inertia inside the limits, focus glides, shakes, the
// enable and disable steps, and the turn controller's camera actions. The rig
// is built as the game scene builds it, with the camera's touch surface on a
// canvas, and touches go through the engine's input and event system.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "framework/UpdatableManager.h"
#include "framework/ui/CamPinchZoom.h"
#include "game/screens/battle/MenuCamControl.h"

namespace gametest {
namespace {

// Pan distance in map units per pixel of finger travel. Drags below move 10 pixels a frame, so a
// frame pans 10 x 0.03 = 0.3.
constexpr float kPanPerPixel = 0.03f;
// Share of the pan velocity lost per second. At 60 frames a second a frame keeps 1 - 5 / 60 =
// 0.917 of it, which the inertia tests use for their expected numbers.
constexpr float kDecay = 5.0f;

// Builds a rig of nested objects: the outer one pans, the next pitches, the third backs off, and
// the camera hangs innermost. Tests steer the control through its fields or through simulated
// touches, then read the rig's position and the list of tapped cells.
class MapCamera : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // These statics outlive a test, and several tests flip the zoom toggle, so they go back to
        // their start values before the control exists.
        QXPackage::UpdatableManager::isQuit = false;
        MenuCamControl::_ZoomToggle = false;
        MenuCamControl::_ZoomFactor = 0;
        SquareMap(6);
        NewGame();

        rig = engine::SceneObject::Create("CamRig");
        pitch = engine::SceneObject::Create("Pitch", rig->transform());
        distance = engine::SceneObject::Create("Distance", pitch->transform());
        // The camera sits 26 units behind the pivot along the pitched axis. Its own local position
        // stays zero, which leaves that transform free for shakes.
        distance->transform()->setLocalPosition({0, 0, -26});
        auto* camObj = engine::SceneObject::Create("Main Camera", distance->transform());
        cam = camObj->AddComponent<engine::Camera>();
        cam->fieldOfView = 45;

        auto* canvas = engine::SceneObject::Create("MapTouchCanvas");
        canvas->AddComponent<engine::Canvas>();
        auto* surface = engine::SceneObject::Create("MapTouch", canvas->transform());
        auto* rect = surface->AddComponent<engine::RectTransform>();
        // Anchors from corner to corner with no size delta stretch the surface over the whole
        // canvas, so a touch at any pixel can land on it.
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        rect->sizeDelta = {0, 0};
        surface->AddComponent<engine::Image>()->color = {0, 0, 0, 0};
        ctl = surface->AddComponent<MenuCamControl>();
        ctl->_mainCamera = cam;
        ctl->_hexGrid = grid;
        ctl->_aCam = rig->transform();
        ctl->_aRot = pitch->transform();
        ctl->_aDist = distance->transform();
        ctl->_camPanSpeedDecrease = kDecay;
        // A flat curve makes the pan speed the same at any field of view, so the expected
        // distances need no zoom term.
        ctl->_panSpeedPerFov = engine::AnimationCurve::Constant(0, 180, kPanPerPixel);
        SetPitch(55);
        // The rectangle is x, y, width, height, with its y applied to world z. The rig may thus
        // move from -10 to 10 in x and from -8 to 8 in z.
        ctl->_limitSize = {-10, -8, 20, 16};

        // Records the cell of each grid change the controller reports, so a test can tell one pick
        // from none or from two.
        controller->onGridChange += {this, [this](GridData* cell) { tapped.push_back(cell->_grid); }};
        // Runs a first frame so that the pitch is applied before a test projects cells to the
        // screen.
        h.Step();
    }

    // The focus event is static, so listeners left on it would be called in later tests with
    // objects that are gone.
    void TearDown() override {
        GameController::onFocusChange.RemoveAllListener();
        WorldFixture::TearDown();
    }

    // Sets the same pitch for any field of view. The pitch transform follows on the next step, so
    // step before using ScreenOf.
    void SetPitch(float degrees) { ctl->_rotPerFov = engine::AnimationCurve::Constant(0, 180, degrees); }

    // Projects a cell's centre with the camera's present pose. The result goes stale as soon as
    // the rig, the pitch or the field of view changes.
    glm::vec2 ScreenOf(Point p) const {
        glm::vec3 s = cam->WorldToScreenPoint(grid->GetPointFromMat(p));
        return {s.x, s.y};
    }
    glm::vec3 RigPos() const { return rig->transform()->position(); }

    // A fling to the right: ten moves of 10 pixels, released at speed.
    void FlingRight() { h.Drag({500, 300}, {600, 300}, 10); }

    engine::SceneObject* rig = nullptr;
    engine::SceneObject* pitch = nullptr;
    engine::SceneObject* distance = nullptr;
    engine::Camera* cam = nullptr;
    MenuCamControl* ctl = nullptr;
    std::vector<Point> tapped;
};

// Compares axis by axis, so a failure names the axis that is off; eps bounds each axis, not the
// distance.
void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// ---- Picking: a tap at a cell's screen position reaches that cell.

TEST_F(MapCamera, TapAtACellsScreenPositionPicksThatCell) {
    struct Case {
        float pitch;
        glm::vec3 rig;
    };
    // Steep, flat and shifted views. The rig offsets keep the tested cells on the screen at each
    // pitch.
    const Case views[] = {{55, {0, 0, 0}}, {35, {2.5f, 0, -1.5f}}, {80, {-1.5f, 0, -1}}, {20, {1, 0, 4}}};
    const Point cells[] = {{0, 0}, {3, 2}, {-4, -3}, {2, -1}, {-1, -1}, {-5, 5}, {5, -5}, {0, -6}, {-3, -2}};
    for (const Case& v : views) {
        SetPitch(v.pitch);
        rig->transform()->setPosition(v.rig);
        // The new pitch and rig position have to reach the camera before the cells are projected.
        h.Step();
        for (Point p : cells) {
            SCOPED_TRACE("pitch " + std::to_string(v.pitch) + " cell " + p.ToString());
            tapped.clear();
            glm::vec2 s = ScreenOf(p);
            // A cell outside the 1280 x 720 screen would say nothing about picking, so the case
            // stops here as a bad view.
            ASSERT_GT(s.x, 0);
            ASSERT_LT(s.x, 1280);
            ASSERT_GT(s.y, 0);
            ASSERT_LT(s.y, 720);
            h.Touch(s);
            ASSERT_EQ(tapped.size(), 1u);
            EXPECT_EQ(tapped[0], p);
            ExpectNear(ctl->_recentSelected, grid->GetPointFromMat(p));
        }
    }
}

TEST_F(MapCamera, TapNearACellsEdgePicksTheCellUnderTheFinger) {
    // Points inside a cell but off its centre, on the cell's side of each edge.
    h.Step();
    // One cell on each side of the origin, since rounding toward zero would shift picks
    // differently for negative coordinates.
    const Point cells[] = {{1, 1}, {-2, -1}};
    const glm::vec3 offsets[] = {{0.7f, 0, 0}, {-0.7f, 0, 0}, {0, 0, 0.8f}, {0, 0, -0.8f}, {0.5f, 0, 0.5f}};
    for (Point p : cells)
        for (glm::vec3 o : offsets) {
            tapped.clear();
            // The offset is added on the map before projecting, so it means the same distance on
            // the map wherever perspective puts the cell.
            glm::vec3 s = cam->WorldToScreenPoint(grid->GetPointFromMat(p) + o);
            h.Touch({s.x, s.y});
            ASSERT_EQ(tapped.size(), 1u);
            EXPECT_EQ(tapped[0], p) << p.ToString() << " offset " << o.x << "," << o.z;
        }
}

TEST_F(MapCamera, TapOnAUnitSelectsItAndASecondTapReleasesIt) {
    GridMover* unit = UnitAt({2, 1}, 0);
    h.Touch(ScreenOf({2, 1}));
    EXPECT_EQ(controller->_currentGridMover.get(), unit);
    h.Touch(ScreenOf({2, 1}));
    EXPECT_EQ(controller->_currentGridMover.get(), nullptr);
}

TEST_F(MapCamera, TapsAreIgnoredDuringAnOpponentsTurn) {
    // Order 1 stands for the opponent's turn and 0 for the player's. The same cell is tapped in
    // both, so the turn alone makes the difference.
    controller->_turnOrder = 1;
    h.Touch(ScreenOf({1, 0}));
    EXPECT_TRUE(tapped.empty());
    controller->_turnOrder = 0;
    h.Touch(ScreenOf({1, 0}));
    // Exactly one entry also shows that the earlier tap was dropped, not kept for later.
    EXPECT_EQ(tapped, std::vector<Point>{Point(1, 0)});
}

TEST_F(MapCamera, TheEndOfAPinchSelectsNothingForATenthOfASecond) {
    glm::vec2 a = ScreenOf({-2, 0}), b = ScreenOf({2, 0});
    h.TouchDown(a, 1);
    h.TouchDown(b, 2);
    h.Step();
    h.Step(3);
    // Both fingers leave where they touched, so each release would count as a click.
    h.TouchUp(a, 1);
    h.TouchUp(b, 2);
    h.Step();
    EXPECT_TRUE(tapped.empty());
    h.Touch(ScreenOf({0, 0}));
    EXPECT_TRUE(tapped.empty()) << "a tap within 0.1 s of the pinch";
    // These 0.1 s come on top of the frames the refused tap took, so the next tap is past the
    // wait.
    h.StepSeconds(0.1f);
    h.Touch(ScreenOf({0, 0}));
    EXPECT_EQ(tapped, std::vector<Point>{Point(0, 0)});
}

TEST_F(MapCamera, TapsAreIgnoredWhileDragging) {
    // Calls the handlers directly, because a click in the middle of a drag is hard to produce with
    // real touches. The same event is refused during the drag and accepted after OnEndDrag.
    engine::PointerEventData d;
    d.position = ScreenOf({1, 1});
    ctl->OnBeginDrag(d);
    ctl->OnPointerClick(d);
    EXPECT_TRUE(tapped.empty());
    ctl->OnEndDrag(d);
    ctl->OnPointerClick(d);
    EXPECT_EQ(tapped, std::vector<Point>{Point(1, 1)});
}

TEST_F(MapCamera, ATapWhoseRayMissesTheMapPlaneDoesNothing) {
    // Nearly level: the top of the screen looks above the horizon.
    SetPitch(5);
    h.Step();
    h.Touch({640, 710});
    EXPECT_TRUE(tapped.empty());
    // The field still holds its starting zero, so the missed ray left no selection behind.
    ExpectNear(ctl->_recentSelected, glm::vec3(0));
}

// ---- Drag pan and inertia.

TEST_F(MapCamera, DragPansAgainstTheFingerByThePanSpeed) {
    struct Case {
        glm::vec2 from, to;
        glm::vec3 moved;  // during the drag: ten drag steps of 10 pixels
    };
    // 100 pixels x 0.03 = 3.0 units, opposite to the finger. A finger moving up the screen pans
    // the rig toward negative z.
    const Case cases[] = {
        {{500, 300}, {600, 300}, {-3.0f, 0, 0}},
        {{500, 300}, {400, 300}, {3.0f, 0, 0}},
        {{500, 300}, {500, 400}, {0, 0, -3.0f}},
        {{500, 400}, {500, 300}, {0, 0, 3.0f}},
    };
    for (const Case& c : cases) {
        rig->transform()->setPosition({0, 0, 0});
        // The previous case's release left a glide running; without this reset it would add to the
        // next case's distance.
        ctl->_camVelocity = glm::vec3(0);
        h.TouchDown(c.from);
        h.Step();
        for (int i = 1; i <= 10; ++i) {
            // Each position is computed from the start point, so rounding errors do not add up
            // over the ten moves.
            h.TouchMove(c.from + (c.to - c.from) * (float(i) / 10));
            h.Step();
        }
        EXPECT_TRUE(ctl->_isInDrag);
        // Checked before the release, because the release frame already adds an inertia step.
        ExpectNear(RigPos(), c.moved);
        h.TouchUp(c.to);
        h.Step();
        EXPECT_FALSE(ctl->_isInDrag);
        EXPECT_EQ(ctl->_startPos, glm::vec2(0));
    }
}

TEST_F(MapCamera, ReleasedDragGlidesOnAndSlowsDown) {
    FlingRight();
    // Ten drag steps and the first inertia step of the release frame.
    EXPECT_NEAR(RigPos().x, -3.3f, 1e-3f);
    float prev = RigPos().x, prevStep = -0.3f;
    // Expected ratio between one frame's glide and the one before: 0.3, then 0.275, then about
    // 0.252.
    const float keep = 1 - kDecay / 60;
    for (int i = 0; i < 20; ++i) {
        h.Step();
        float step = RigPos().x - prev;
        EXPECT_LT(step, 0);
        EXPECT_NEAR(step / prevStep, keep, 1e-3f);
        prev = RigPos().x;
        prevStep = step;
    }
    // Five seconds are 300 frames, enough for the remaining speed to shrink to practically
    // nothing. The end at -6.6 lies inside the limit of 10, so clamping does not disturb the sum.
    h.StepSeconds(5);
    // The glide adds 0.3 / (1 - keep) = 3.6 to the 3.0 of the drag.
    EXPECT_NEAR(RigPos().x, -6.6f, 0.01f);
    EXPECT_NEAR(glm::length(ctl->_camVelocity), 0, 1e-3f);
}

TEST_F(MapCamera, PanStaysInsideTheLimitsAlsoDuringInertia) {
    // The throws ask for more than the limits allow: 1100 pixels x 0.03 = 33 units against a range
    // of 20. The rig is not put back in between, so each throw starts where the last one ended.
    const glm::vec2 throws[][2] = {
        {{100, 100}, {1200, 650}}, {{1200, 650}, {100, 100}}, {{640, 50}, {640, 700}}};
    for (auto& t : throws) {
        h.Drag(t[0], t[1], 4);
        for (int i = 0; i < 120; ++i) {
            glm::vec3 p = RigPos();
            ASSERT_LE(std::fabs(p.x), 10.0f + 1e-4f) << "frame " << i;
            ASSERT_LE(std::fabs(p.z), 8.0f + 1e-4f) << "frame " << i;
            h.Step();
        }
    }
    // The last throw went up the screen: the rig sits on the lower z limit.
    EXPECT_NEAR(RigPos().z, -8.0f, 1e-4f);
}

TEST_F(MapCamera, ANewDragReplacesTheGlideAtOnce) {
    FlingRight();
    h.Step(2);
    float xAtNewDrag = 0;
    // Press, one move up beyond the drag threshold, then hold still.
    h.TouchDown({640, 300});
    h.Step();
    h.TouchMove({640, 312});
    h.Step();
    xAtNewDrag = RigPos().x;
    // The velocity is kept in pixels per drag step: 12 up gives -12 in z, and the fling's x part
    // is gone, not blended in.
    EXPECT_EQ(ctl->_camVelocity, glm::vec3(0, 0, -12));
    h.Step(10);
    EXPECT_FLOAT_EQ(RigPos().x, xAtNewDrag) << "no glide while the finger holds";
    h.TouchUp({640, 312});
    h.StepSeconds(2);
    EXPECT_FLOAT_EQ(RigPos().x, xAtNewDrag) << "the inertia is the new drag's";
    // The drag itself covers 12 x 0.03 = 0.36; the rig has to travel at least another 0.3 beyond
    // that.
    EXPECT_LT(RigPos().z, -0.36f - 0.3f);
}

// ---- Focus glides.

TEST_F(MapCamera, FocusGlidesTheRigToAUnitOrACell) {
    GridMover* unit = UnitAt({4, 3}, 0);
    GameController::onFocusChange.Raise(unit);
    EXPECT_TRUE(MenuCamControl::_ZoomToggle);
    h.StepSeconds(0.5f);
    glm::vec3 half = RigPos();
    EXPECT_GT(half.x, 0.5f);
    // Together with the half second above this makes 1.1 s, a little more than the glide needs to
    // arrive.
    h.StepSeconds(0.6f);
    ExpectNear(RigPos(), unit->transform()->position());
    ExpectNear(ctl->_recentSelected, unit->transform()->position());

    // Cleared so that the next check proves FocusCamToPoint sets the toggle itself.
    MenuCamControl::_ZoomToggle = false;
    ctl->FocusCamToPoint({-3, -2});
    EXPECT_TRUE(MenuCamControl::_ZoomToggle);
    h.StepSeconds(1.1f);
    ExpectNear(RigPos(), grid->GetPointFromMat({-3, -2}));
}

TEST_F(MapCamera, ANewFocusReplacesTheRunningOne) {
    ctl->FocusCamToPoint({5, 4});
    h.StepSeconds(0.3f);
    ctl->FocusCamToPoint({-4, -4});
    // Timed from the second call. A first glide still at work would pull the rig away from the new
    // target.
    h.StepSeconds(1.1f);
    ExpectNear(RigPos(), grid->GetPointFromMat({-4, -4}));
}

TEST_F(MapCamera, AFocusGlideIsKilledByTheNextDrag) {
    glm::vec3 target = grid->GetPointFromMat({5, 4});
    ctl->FocusCamToPoint({5, 4});
    h.StepSeconds(0.2f);
    // A single vertical move of 10 pixels. It gives no speed along x, so any later x movement
    // could come only from the focus glide.
    h.Drag({640, 300}, {640, 290}, 1);
    EXPECT_TRUE(h.log.Contains("_focusTween?.Kill();------------- OnBeginDrag"));
    glm::vec3 stopped = RigPos();
    h.StepSeconds(2);
    // Two seconds would have been enough to finish the glide, so a rig still this far away shows
    // that it was stopped.
    EXPECT_GT(glm::length(target - RigPos()), 2.0f);
    EXPECT_NEAR(RigPos().x, stopped.x, 1e-4f) << "only the drag's own inertia (along z) goes on";
}

TEST_F(MapCamera, ZoomFactorEasesTowardTheToggle) {
    ctl->OnButtonZoomToggle();
    EXPECT_TRUE(MenuCamControl::_ZoomToggle);
    h.Step();
    // The first frame covers 5 / 60 of the gap from 0 to 1, about 0.083.
    EXPECT_NEAR(MenuCamControl::_ZoomFactor, 5.0f / 60, 1e-4f);  // _zoomSpeed x dt
    h.StepSeconds(3);
    EXPECT_NEAR(MenuCamControl::_ZoomFactor, 1, 1e-3f);
    ctl->OnButtonZoomToggle();
    h.StepSeconds(3);
    EXPECT_NEAR(MenuCamControl::_ZoomFactor, 0, 1e-3f);
}

TEST_F(MapCamera, PitchFollowsTheFieldOfView) {
    // The line runs from 70 degrees at a field of view of 20 to 30 degrees at 100. A field of view
    // of 60 is halfway, hence 50.
    ctl->_rotPerFov = engine::AnimationCurve::Linear(20, 70, 100, 30);
    cam->fieldOfView = 60;
    h.Step();
    // Euler angles may read back as 360 instead of 0, so they are normalized before comparing.
    glm::vec3 e = engine::NormalizeAngles(pitch->transform()->localEulerAngles());
    EXPECT_NEAR(e.x, 50, 1e-3f);
    EXPECT_NEAR(e.y, 0, 1e-3f);
    EXPECT_NEAR(e.z, 0, 1e-3f);
}

// ---- Shakes.

TEST_F(MapCamera, TwoShakesInARowEndAtTheCamerasLocalOrigin) {
    ctl->ShakeCam();
    h.StepSeconds(0.33f);
    EXPECT_GT(glm::length(cam->transform()->localPosition()), 1e-3f) << "the camera is shaking";
    // Starts while the first shake holds the camera off its origin. A shake that took this offset
    // as its rest position would leave the camera displaced at the end.
    ctl->ShakeCam();
    h.StepSeconds(0.5f);
    h.Step(40);
    ExpectNear(cam->transform()->localPosition(), glm::vec3(0), 1e-6f);
}

// ---- Enable and disable.

TEST_F(MapCamera, DisablingStopsListeningAndEnablingStopsEverything) {
    GridMover* unit = UnitAt({4, 3}, 0);
    ctl->setEnabled(false);
    EXPECT_TRUE(h.log.Contains("_focusTween?.Kill();==================== DoOnDisable"));
    GameController::onFocusChange.Raise(unit);
    // Longer than a whole focus glide, so a listener still attached would have moved the rig by
    // now.
    h.StepSeconds(1.2f);
    ExpectNear(RigPos(), glm::vec3(0));

    // A running glide, a fling's inertia and a shake all stop when enabled again.
    ctl->setEnabled(true);
    FlingRight();
    ctl->FocusCamToPoint({-5, 5});
    ctl->ShakeCam();
    h.Step(3);
    ctl->setEnabled(false);
    // Cleared so that the message checked below can only come from enabling.
    h.log.Clear();
    ctl->setEnabled(true);
    EXPECT_TRUE(h.log.Contains("_focusTween?.Kill();------------- DoOnEnable"));
    EXPECT_EQ(ctl->_camVelocity, glm::vec3(0));
    // Taken right after enabling: whatever of the glide, the inertia or the focus still ran would
    // move the rig away from here.
    glm::vec3 held = RigPos();
    h.StepSeconds(1.5f);
    ExpectNear(RigPos(), held);

    // Listening again.
    GameController::onFocusChange.Raise(unit);
    h.StepSeconds(1.1f);
    ExpectNear(RigPos(), unit->transform()->position());
}

TEST_F(MapCamera, TurnControllerSwitchesTheMapCamera) {
    // Two separate switches are tested: the first pair toggles the camera component, the second
    // the whole object.
    engine::SceneObject* camObj = cam->sceneObject();
    GameController::DisableCamera();
    EXPECT_TRUE(h.log.Contains("-disable cam Main Camera"));
    EXPECT_FALSE(cam->enabled());
    GameController::EnableCamera();
    EXPECT_TRUE(cam->enabled());
    // Both disable actions log the same text, so the first message must go before the second is
    // checked.
    h.log.Clear();
    GameController::DisableCameraObj();
    EXPECT_TRUE(h.log.Contains("-disable cam Main Camera"));
    EXPECT_FALSE(camObj->activeSelf());
    GameController::EnableCameraObj();
    EXPECT_TRUE(camObj->activeSelf());
}

TEST_F(MapCamera, StarLinkWarpFocusesTheLinkCell) {
    GameState::_starLinkPoint = Point(3, -3);
    GameController::CallShipViaStarlink();
    h.StepSeconds(1.1f);
    ExpectNear(RigPos(), grid->GetPointFromMat({3, -3}));
}

// ---- The turn controller's zoom actions on the pinch zoom.

TEST_F(MapCamera, ZoomActionsDriveThePinchZoomCamera) {
    auto* zoom = rig->AddComponent<QXPackage::CamPinchZoom>();
    auto* battleObj = engine::SceneObject::Create("BattleCamRoot");
    auto* battleCam =
        engine::SceneObject::Create("BattleCam", battleObj->transform())->AddComponent<engine::Camera>();
    // Entry 0 is the main camera's root and entry 1 the battle camera's. The cameras sit below
    // these objects, so the switch has to find them among the children.
    controller->_camera = {rig, battleObj};

    GameController::SwitchCamPinchTargetToBattleCam();
    EXPECT_EQ(zoom->cam.get(), battleCam);
    GameController::SwitchCamPinchTargetToMainCam();
    EXPECT_EQ(zoom->cam.get(), cam);

    GameController::CamFieldIntroEvent();
    // No frame runs between the call and the checks, so the jump to 100 is seen before the zoom
    // can move it toward its forced target of 45.
    EXPECT_FLOAT_EQ(cam->fieldOfView, 100);
    EXPECT_FLOAT_EQ(zoom->forcedTargetFOV, 45);
    EXPECT_FLOAT_EQ(zoom->_forcedFovSpeedOffset, 2);
    GameController::CamBattleIntroEvent();
    EXPECT_FLOAT_EQ(cam->fieldOfView, 120);
    EXPECT_FLOAT_EQ(zoom->forcedTargetFOV, 60);

    cam->fieldOfView = 37;
    GameController::CamStoreFov();
    EXPECT_FLOAT_EQ(GameController::_camFovStore, 37);
    cam->fieldOfView = 80;
    GameController::CamRestoreFov();
    EXPECT_FLOAT_EQ(cam->fieldOfView, 37);

    // With no target camera the store takes 60. The earlier 37 would still be there if the call
    // had merely returned.
    zoom->cam = nullptr;
    GameController::CamStoreFov();
    EXPECT_FLOAT_EQ(GameController::_camFovStore, 60);
}

// ---- The game scene's rig.

class MapCameraScene : public GameFixture {
protected:
    // Replaces the fixture's hand-made world and controller with those of the loaded scene. A
    // failed ASSERT in here skips the test body, so the tests use ctl and cam unchecked.
    void SetUp() override {
        GameFixture::SetUp();
        QXPackage::UpdatableManager::isQuit = false;
        engine::Destroy(world->sceneObject());
        engine::Destroy(controller->sceneObject());
        world = nullptr;
        controller = nullptr;
        // Lets the destroyed objects go before the scene brings its own controller.
        h.Step();
        WorldRows(*user, [this](ShipType t, int no) { return Ship(t, no, 40, 5, 2); });
        NewGame();
        // User rows, game and map are set before the load, so the scene starts with them in place.
        Map(11);
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Game"));
        h.Step(2);
        ctl = MenuCamControl::Instance();
        ASSERT_NE(ctl, nullptr);
        cam = ctl->_mainCamera.get();
        ASSERT_NE(cam, nullptr);
    }
    // Runs even if SetUp stopped at a failed ASSERT, so it must not rely on ctl or cam.
    void TearDown() override {
        CoreStateAccess::Use(nullptr);
        GameController::onFocusChange.RemoveAllListener();
        GameFixture::TearDown();
    }

    // Finds the map point under a pixel on the control's own plane. It uses EXPECT because ASSERT
    // cannot be used in a function that returns a value; after a miss the returned point means
    // nothing.
    glm::vec3 UnderPixel(glm::vec2 p) const {
        engine::Ray r = cam->ScreenPointToRay(p);
        float enter = 0;
        EXPECT_TRUE(ctl->_plane.Raycast(r, enter));
        return r.GetPoint(enter);
    }

    MenuCamControl* ctl = nullptr;
    engine::Camera* cam = nullptr;
};

TEST_F(MapCameraScene, TheRigIsWiredAndTapsReachTheGrid) {
    EXPECT_FALSE(h.log.HasErrors());
    EXPECT_EQ(cam, engine::Camera::main());
    ASSERT_TRUE(ctl->_aCam && ctl->_aRot && ctl->_aDist && ctl->_hexGrid);
    // Checks the nesting from the camera outward. Panning moves the outermost transform, so a
    // break in this chain would leave the camera behind.
    EXPECT_EQ(cam->transform()->parent(), ctl->_aDist.get());
    EXPECT_EQ(ctl->_aDist->parent(), ctl->_aRot.get());
    EXPECT_EQ(ctl->_aRot->parent(), ctl->_aCam.get());
    auto* zoom = QXPackage::CamPinchZoom::Instance();
    ASSERT_NE(zoom, nullptr);
    EXPECT_EQ(zoom->cam.get(), cam);
    auto* gc = GameController::Instance();
    ASSERT_FALSE(gc->_camera.empty());
    EXPECT_EQ(gc->_camera[0]->GetComponent<engine::Camera>(), cam);

    std::vector<Point> tapped;
    // The listener refers to this local list, so no tap may follow once the test body has ended.
    gc->onGridChange += {this, [&tapped](GridData* cell) { tapped.push_back(cell->_grid); }};
    for (Point p : {Point(0, 0), Point(4, -3), Point(-6, 5), Point(-1, -1)}) {
        tapped.clear();
        glm::vec3 s = cam->WorldToScreenPoint(ctl->_hexGrid->GetPointFromMat(p));
        h.Touch({s.x, s.y});
        ASSERT_EQ(tapped.size(), 1u) << p.ToString();
        EXPECT_EQ(tapped[0], p);
    }
}

TEST_F(MapCameraScene, ThePlayerSeesAReadablePartOfTheMapAndCanPanOverAllOfIt) {
    auto* grid = ctl->_hexGrid.get();
    auto* zoom = QXPackage::CamPinchZoom::Instance();
    ASSERT_NE(zoom, nullptr);
    for (float fov : {zoom->fovRange.min, 45.0f, zoom->fovRange.max}) {
        SCOPED_TRACE("field of view " + std::to_string(fov));
        cam->fieldOfView = fov;
        h.Step();
        // At the start view a cell is at least 40 pixels across (24 zoomed out all the
        // way), and the view holds at least 7 cells across.
        glm::vec3 a = cam->WorldToScreenPoint(grid->GetPointFromMat({0, 0}));
        glm::vec3 b = cam->WorldToScreenPoint(grid->GetPointFromMat({1, 0}));
        EXPECT_GT(b.x - a.x, fov == 45 ? 40 : 24);
        EXPECT_LT(b.x - a.x, 1280 / 7.0f);
        // The map under a dragging finger follows it within a fifth.
        glm::vec2 from{500, 360};
        // The map point picked up at the start. With perfect tracking it would still lie under the
        // finger after the drag.
        glm::vec3 grabbed = UnderPixel(from);
        h.TouchDown(from);
        h.Step();
        for (int i = 1; i <= 20; ++i) {
            h.TouchMove(from + glm::vec2(10 * i, 0));
            h.Step();
        }
        glm::vec3 under = UnderPixel(from + glm::vec2(200, 0));
        // Length on the map of the finger's 200 pixel path. With no pan at all the error would be
        // about this long, so it serves as the scale for the allowed fifth.
        float span = glm::length(under - UnderPixel(from));
        EXPECT_LT(glm::length(under - grabbed), 0.2f * span);
        h.TouchUp(from + glm::vec2(200, 0));
        // Lets the glide die out before the rig returns to the origin; leftover inertia would
        // shift the next view.
        h.StepSeconds(3);
        ctl->_aCam->setPosition(glm::vec3(0));
    }
    // The limits reach the centres of the outermost cells of the largest maps.
    glm::vec3 corner = grid->GetPointFromMat({11, 11});
    // Half the size is the reach on either side of the origin, given limits centred there. The
    // opposite corner is checked as well, since the cells need not lie evenly around the origin.
    EXPECT_GE(ctl->_limitSize.width / 2, corner.x);
    EXPECT_GE(ctl->_limitSize.height / 2, corner.z);
    glm::vec3 low = grid->GetPointFromMat({-11, -11});
    EXPECT_GE(ctl->_limitSize.width / 2, -low.x);
    EXPECT_GE(ctl->_limitSize.height / 2, -low.z);
}

}  // namespace
}  // namespace gametest
