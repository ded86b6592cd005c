// Hits carry the surface normal; the 2D step moves dynamic bodies only and only
// by hand in the script mode.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/Harness.h"

namespace engine {
namespace {

// Checks the normals that 3D ray hits report and how 2D bodies move under gravity. The ray test
// uses a box and a ball placed apart, so each ray meets one shape. The 2D test changes the static
// gravity and simulation mode of Physics2D, which are shared beyond one test, so the fixture's
// destructor puts both back.
class PhysicsStepsTest : public ::testing::Test {
protected:
    ~PhysicsStepsTest() override {
        Physics2D::gravity = {0, -9.81f};
        Physics2D::simulationMode = SimulationMode2D::FixedUpdate;
    }
    testing::Harness h;
};

TEST_F(PhysicsStepsTest, RayHitsCarryTheFacesNormal) {
    auto* box = SceneObject::Create("Box");
    box->AddComponent<BoxCollider>()->size = {2, 2, 2};
    auto* ball = SceneObject::Create("Ball");
    ball->transform()->setPosition({10, 0, 0});
    ball->AddComponent<SphereCollider>()->radius = 1;
    // Each ray starts 5 units from a shape's centre and aims straight at it, so the expected
    // normal is the reverse of the direction: a ray going down hits a face that points up.
    struct Case {
        glm::vec3 origin, direction, normal;
    } cases[] = {{{0, 5, 0}, {0, -1, 0}, {0, 1, 0}},
                 {{-5, 0, 0}, {1, 0, 0}, {-1, 0, 0}},
                 {{0, 0, 5}, {0, 0, -1}, {0, 0, 1}},
                 {{10, 5, 0}, {0, -1, 0}, {0, 1, 0}}};
    for (auto& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.origin, c.direction, hit, 100));
        EXPECT_NEAR(glm::length(hit.normal - c.normal), 0, 1e-5f) << c.origin.x << " " << c.origin.z;
    }
}

TEST_F(PhysicsStepsTest, TwoDimensionalBodiesFallByTheirTypeAndMode) {
    auto* falling = SceneObject::Create("F");
    auto* body = falling->AddComponent<Rigidbody2D>();
    auto* held = SceneObject::Create("H");
    held->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Static;
    // In script mode the harness steps must leave the body at the origin, although it is dynamic.
    Physics2D::simulationMode = SimulationMode2D::Script;
    h.Step(3);
    EXPECT_EQ(falling->transform()->position(), glm::vec3(0));
    Physics2D::gravity = {0, -10};
    EXPECT_TRUE(Physics2D::Simulate(0.5f));
    // Velocity is updated before position: -10 x 0.5 = -5, then -5 x 0.5 = -2.5. Moving with the
    // old velocity would have left the body at 0.
    EXPECT_EQ(body->velocity, glm::vec2(0, -5));
    EXPECT_EQ(falling->transform()->position(), glm::vec3(0, -2.5f, 0));
    EXPECT_EQ(held->transform()->position(), glm::vec3(0));
    // A step of zero length is refused and reports false.
    EXPECT_FALSE(Physics2D::Simulate(0));
    Physics2D::simulationMode = SimulationMode2D::FixedUpdate;
    h.Step(2);
    // Back in fixed update mode the harness drives the fall itself, so the body drops below where
    // the manual step left it.
    EXPECT_LT(falling->transform()->position().y, -2.5f);
}

}  // namespace
}  // namespace engine
