// World poses through parents, the Euler convention, and re-parenting.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/MathUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Harness.h"

namespace {

// Counts two vectors as equal when each component differs by less than 1e-4. The poses go through
// float quaternions, so an exact comparison could fail on rounding alone.
bool Near(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

TEST(Transform, ChildWorldPositionFollowsParentRotationAndScale) {
    engine::testing::Harness h;
    auto* p = engine::SceneObject::Create("p");
    p->transform()->setLocalPosition({10, 0, 0});
    p->transform()->setLocalEulerAngles({0, 90, 0});
    p->transform()->setLocalScale({2, 2, 2});
    auto* c = engine::SceneObject::Create("c", p->transform());
    // The child's offset passes through the parent's scale, then its rotation, then its position:
    // (0, 0, 1) becomes (0, 0, 2), then (2, 0, 0), then (12, 0, 0).
    c->transform()->setLocalPosition({0, 0, 1});
    // Yaw 90 turns +Z (forward) into +X.
    EXPECT_TRUE(Near(c->transform()->position(), {12, 0, 0}));
    EXPECT_TRUE(Near(p->transform()->forward(), {1, 0, 0}));
}

struct EulerCase {
    glm::vec3 euler;
};

class EulerTest : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerTest, RoundTripsThroughQuaternions) {
    auto q = engine::Transform::FromEuler(GetParam().euler);
    auto back = engine::Transform::ToEuler(q);
    auto q2 = engine::Transform::FromEuler(back);
    // q and -q are the same rotation, so the absolute value of the dot product is what has to be
    // 1.
    EXPECT_NEAR(std::abs(glm::dot(q, q2)), 1.0f, 1e-5f);
    EXPECT_TRUE(Near(back, engine::NormalizeAngles(GetParam().euler)))
        << back.x << "," << back.y << "," << back.z;
}

// The pitches stay well away from 90 degrees, where yaw and roll turn about the same axis and the
// angles would not come back uniquely.
INSTANTIATE_TEST_SUITE_P(Angles, EulerTest,
                         ::testing::Values(EulerCase{{0, 0, 0}}, EulerCase{{30, 0, 0}}, EulerCase{{0, 45, 0}},
                                           EulerCase{{0, 0, 60}}, EulerCase{{10, 20, 30}},
                                           EulerCase{{-20, 200, 5}}));

TEST(Transform, ZThenXThenYOrder) {
    // Roll comes first: it turns +X into +Y, and the yaw after it leaves +Y where it is.
    glm::quat q = engine::Transform::FromEuler({0, 90, 90});
    glm::vec3 right = q * glm::vec3(1, 0, 0);
    // With yaw before roll, +X would go to -Z and stay there, giving (0, 0, -1). Pitch is 0, so
    // this pins only Z before Y.
    EXPECT_TRUE(Near(right, {0, 1, 0}));
}

TEST(Transform, SetParentKeepsTheWorldPoseUnlessAskedNot) {
    engine::testing::Harness h;
    auto* p = engine::SceneObject::Create("p");
    p->transform()->setLocalPosition({5, 0, 0});
    auto* c = engine::SceneObject::Create("c");
    c->transform()->setLocalPosition({1, 1, 1});
    // By default the local position is recomputed to hold the world pose: 1 - 5 = -4 on x.
    c->transform()->SetParent(p->transform());
    EXPECT_TRUE(Near(c->transform()->position(), {1, 1, 1}));
    EXPECT_TRUE(Near(c->transform()->localPosition(), {-4, 1, 1}));
    auto* d = engine::SceneObject::Create("d");
    d->transform()->setLocalPosition({1, 0, 0});
    // With false the local position (1, 0, 0) is kept instead, so the object moves to 5 + 1 = 6 on
    // x.
    d->transform()->SetParent(p->transform(), false);
    EXPECT_TRUE(Near(d->transform()->position(), {6, 0, 0}));
    EXPECT_EQ(p->transform()->childCount(), 2);
    EXPECT_EQ(p->transform()->Find("d"), d->transform());
    // Never under its own child.
    p->transform()->SetParent(c->transform());
    EXPECT_EQ(p->transform()->parent(), nullptr);
}

}  // namespace
