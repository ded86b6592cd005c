// Hovering, path-following and camera-facing objects: the hover loop leaves
// and returns through the rest position with mirrored first and last steps,
// too few points are raised to 4, a path restarts at half speed when its
// duration doubles, and only visible children in range turn to the camera.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "../FrameworkWorld.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "framework/ui/FaceToCam.h"
#include "framework/ui/HoverMove.h"
#include "framework/ui/PathMove.h"

namespace fwtest {
namespace {

using namespace QXPackage;

// Checks objects that hover, follow a path or turn to a camera by stepping frames and comparing
// transforms. Each test makes its own FrameworkWorld, sets up its component on an inactive object
// and activates it last, because waypoints and targets are worked out from the fields and
// positions found at that moment. Positions reached by animation are compared through Distance
// with a small tolerance, while waypoints and restarts that must land exactly are compared
// directly.
float Distance(glm::vec3 a, glm::vec3 b) {
    return glm::length(a - b);
}

TEST(SceneBehaviours, AHoverLoopLeavesAndReturnsThroughItsRestPosition) {
    FrameworkWorld w;
    auto* o = engine::SceneObject::Create("buoy");
    o->SetActive(false);
    // A rest position away from the origin shows that the waypoints are built around the object
    // and not around zero.
    o->transform()->setLocalPosition({1, 2, 3});
    auto* hover = o->AddComponent<HoverMove>();
    hover->hoverRange = {0.5f, 0.3f, 0.2f};
    hover->duration = 2;
    o->SetActive(true);
    ASSERT_EQ(hover->waypoint.size(), 5u);
    const glm::vec3 p{1, 2, 3};
    EXPECT_EQ(hover->waypoint.front(), p);
    EXPECT_EQ(hover->waypoint.back(), p);
    // Points 1 and 3 lie opposite each other about the rest position: if the first step goes to p
    // + (0.1, 0.2, 0), the last comes back through p - (0.1, 0.2, 0).
    EXPECT_LT(Distance(hover->waypoint[1] - p, -(hover->waypoint[3] - p)), 1e-5f);
    // The middle point is bounded on each axis separately. With x resting at 1 and a range of 0.5,
    // it may lie between 0.5 and 1.5.
    glm::vec3 off = hover->waypoint[2] - p;
    EXPECT_LE(std::abs(off.x), 0.5f);
    EXPECT_LE(std::abs(off.y), 0.3f);
    EXPECT_LE(std::abs(off.z), 0.2f);

    EXPECT_TRUE(hover->playing());
    w.h.StepSeconds(0.5f);
    EXPECT_GT(Distance(o->transform()->localPosition(), p), 0.0f);
    w.h.StepSeconds(1.5f);  // a whole loop of 2 s since the start
    EXPECT_LT(Distance(o->transform()->localPosition(), p), 1e-3f);
    o->SetActive(false);
    EXPECT_FALSE(hover->playing());
}

TEST(SceneBehaviours, TooFewHoverPointsAreRaisedToFour) {
    FrameworkWorld w;
    // A negative count, zero and the value just under the limit are all corrected the same way,
    // with a warning that names the object and the rejected number.
    for (int n : {-1, 0, 3}) {
        auto* o = engine::SceneObject::Create("buoy" + std::to_string(n));
        o->SetActive(false);
        auto* hover = o->AddComponent<HoverMove>();
        hover->pointNum = n;
        hover->hoverRange = {1, 1, 1};
        o->SetActive(true);
        // The field itself is corrected, not just the count used for building, and the list then
        // has exactly that many points.
        EXPECT_EQ(hover->pointNum, 4);
        ASSERT_EQ(hover->waypoint.size(), 4u);
        EXPECT_TRUE(w.h.log.Contains("HoverMove \"buoy" + std::to_string(n) + "\": pointNum " +
                                     std::to_string(n) + " is below 4, using 4"));
    }
}

TEST(SceneBehaviours, APathRestartsFromItsFirstPointWhenItsDurationChanges) {
    FrameworkWorld w;
    auto* o = engine::SceneObject::Create("patrol");
    o->SetActive(false);
    o->transform()->setLocalPosition({10, 0, 0});
    auto* path = o->AddComponent<PathMove>();
    path->waypoint = {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}};
    o->SetActive(true);
    EXPECT_EQ(path->waypoint[1], glm::vec3(14, 0, 0));  // offsets from where it started
    EXPECT_EQ(o->transform()->localPosition(), glm::vec3(10, 0, 0));
    w.h.StepSeconds(0.5f);
    EXPECT_NE(o->transform()->localPosition(), glm::vec3(10, 0, 0));
    path->ChangeDuration(2);
    // No frame has run since the change, so the jump back to the first point happens inside
    // ChangeDuration.
    EXPECT_EQ(o->transform()->localPosition(), glm::vec3(10, 0, 0));
    EXPECT_FLOAT_EQ(path->LapTime(), 2.0f);
    path->ChangeSpeedMultiplier(4);
    // Lap time is the duration divided by the multiplier: 2 / 4 = 0.5 s.
    EXPECT_FLOAT_EQ(path->LapTime(), 0.5f);
    path->PauseTween();
    glm::vec3 held = o->transform()->localPosition();
    // Nearly half of the 0.5 s lap, so a path still running would have moved visibly.
    w.h.StepSeconds(0.2f);
    EXPECT_EQ(o->transform()->localPosition(), held);
}

TEST(SceneBehaviours, OnlyVisibleChildrenInRangeTurnToTheCamera) {
    FrameworkWorld w;
    auto* cam = engine::SceneObject::Create("cam");
    cam->transform()->setPosition({0, 10, 10});
    auto* anchor = engine::SceneObject::Create("labels");
    anchor->SetActive(false);
    // The renderer's enabled flag stands for visibility here; the child object itself stays active
    // in either case.
    auto child = [&](const char* name, glm::vec3 at, bool shown) {
        auto* c = engine::SceneObject::Create(name, anchor->transform());
        c->transform()->setPosition(at);
        c->AddComponent<engine::MeshRenderer>()->setEnabled(shown);
        return c->transform();
    };
    // About 14 units from the camera, well inside the range of 50.
    auto* near = child("near", {10, 0, 10}, true);
    // About 11 units away, so distance does not rule it out; only its disabled renderer does.
    auto* hidden = child("hidden", {0, 0, 5}, false);
    // About 210 units away, so it is out of range although its renderer is on.
    auto* far = child("far", {0, 0, -200}, true);
    auto* face = anchor->AddComponent<FaceToCam>();
    face->camAnchor = cam->transform();
    face->activeRange = 50;
    anchor->SetActive(true);
    // Hidden and distant children are collected too; visibility and range are applied later, when
    // the children are turned.
    ASSERT_EQ(face->targetTransform.size(), 3u);
    w.h.Step();
    // "near" faces the camera's x and z: straight along -x.
    glm::vec3 forward = near->rotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.x, -1.0f, 1e-5f);
    // The camera is 10 units higher, yet the child does not tilt, because the height difference is
    // left out of the direction.
    EXPECT_NEAR(forward.y, 0.0f, 1e-5f);
    EXPECT_EQ(hidden->rotation(), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(far->rotation(), glm::quat(1, 0, 0, 0));
    face->LookAtCam();  // everything, seen or not
    EXPECT_NEAR((hidden->rotation() * glm::vec3(0, 0, 1)).z, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace fwtest
