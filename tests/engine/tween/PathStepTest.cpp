// Path tweens: through every waypoint in 3D, even speed, facing ahead, the
// waypoint callbacks and the elapsed share.
#include "engine/tween/PathStep.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

class PathStepTest : public ::testing::Test {
protected:
    testing::Harness h;
    Transform* tr = SceneObject::Create("ship")->transform();
};

TEST_F(PathStepTest, CatmullRomPassesThroughItsInnerPoints) {
    glm::vec3 p0{0, 0, 0}, p1{1, 2, 0}, p2{3, 2, 5}, p3{4, 0, 6};
    glm::vec3 a = PathStep::CatmullRom(p0, p1, p2, p3, 0), b = PathStep::CatmullRom(p0, p1, p2, p3, 1);
    EXPECT_NEAR(glm::distance(a, p1), 0, 1e-5f);
    EXPECT_NEAR(glm::distance(b, p2), 0, 1e-5f);
}

TEST_F(PathStepTest, TheTransformFollowsEveryWaypointInThreeDimensions) {
    std::vector<int> reached;
    PathOptions options;
    options.onWaypoint = [&](int i) { reached.push_back(i); };
    tr->setPosition({0, 0, 0});
    auto t = Tweens::Path(tr, {{0, 0, 0}, {0, 5, 10}, {10, 5, 10}}, 2.0f, options);
    t->Step(0.001f);
    EXPECT_EQ(reached, std::vector<int>{0});
    float highest = 0;
    for (int i = 0; i < 200; ++i) {
        t->Step(0.01f);
        highest = std::max(highest, tr->position().y);
    }
    EXPECT_NEAR(glm::distance(tr->position(), glm::vec3(10, 5, 10)), 0, 1e-4f);
    EXPECT_GE(highest, 5.0f - 1e-4f);  // the path climbs in y, not only in the plane
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
    EXPECT_FLOAT_EQ(t->ElapsedPercentage(), 1.0f);
}

TEST_F(PathStepTest, TenSegmentsASpanAndAnEvenSpeed) {
    tr->setPosition({0, 0, 0});
    PathStep step(tr, {{0, 0, 10}, {0, 0, 30}}, 1.0f);
    step.Begin();
    EXPECT_EQ(step.samples().size(), 21u);  // the start and 10 points a span
    // On a straight path the share of the length is the share of the way.
    EXPECT_NEAR(step.PointAt(0.25f).z, 7.5f, 0.05f);
    EXPECT_NEAR(step.PointAt(0.5f).z, 15.0f, 0.05f);
}

TEST_F(PathStepTest, LookAheadTurnsTheTransformAlongThePathAndTheShareIsReported) {
    tr->setPosition({0, 0, 0});
    PathOptions options;
    options.lookAhead = 0.01f;
    auto t = Tweens::Path(tr, {{10, 0, 0}}, 1.0f, options);
    t->Step(0.5f);
    EXPECT_NEAR(t->ElapsedPercentage(), 0.5f, 1e-5f);
    EXPECT_NEAR(tr->forward().x, 1.0f, 1e-4f);
    t->Step(0.5f);
    EXPECT_NEAR(tr->forward().x, 1.0f, 1e-4f);  // the end keeps the last heading
}

TEST_F(PathStepTest, WithoutLookAheadTheRotationIsLeftAlone) {
    tr->setPosition({0, 0, 0});
    auto t = Tweens::Path(tr, {{10, 0, 0}}, 1.0f);
    t->Step(0.5f);
    EXPECT_NEAR(tr->forward().z, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace engine
