// Forces on bodies: what each mode adds to the velocity, the blast's linear
// fall-off to its radius and nothing beyond, the lift of the upwards modifier,
// a body on the blast point, kinematic bodies left alone, and torque.
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"

namespace engine {
namespace {

class Forces : public ::testing::Test {
protected:
    Rigidbody* Body(glm::vec3 at, float mass = 1) {
        auto* o = SceneObject::Create("body");
        o->transform()->setPosition(at);
        auto* b = o->AddComponent<Rigidbody>();
        b->mass = mass;
        b->useGravity = false;
        return b;
    }
    testing::Harness h;
};

TEST_F(Forces, EachModeAddsItsShareOfThePush) {
    ASSERT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    struct Case {
        ForceMode mode;
        float mass, expected;
    };
    for (const Case& c : {Case{ForceMode::Force, 2, 500 / 2.0f * 0.02f},
                          Case{ForceMode::Acceleration, 2, 500 * 0.02f}, Case{ForceMode::Impulse, 2, 250},
                          Case{ForceMode::VelocityChange, 2, 500}, Case{ForceMode::Force, 0, 500 * 0.02f}}) {
        Rigidbody* b = Body({0, 0, 0}, c.mass);
        b->AddForce({500, 0, 0}, c.mode);
        EXPECT_NEAR(b->velocity.x, c.expected, 1e-4f) << int(c.mode) << " mass " << c.mass;
        b->AddTorque({0, 500, 0}, c.mode);
        EXPECT_NEAR(b->angularVelocity.y, c.expected, 1e-4f) << int(c.mode);
    }
}

TEST_F(Forces, ABlastFallsOffToItsRadius) {
    struct Case {
        glm::vec3 at;
        float radius, upwards;
        glm::vec3 expected;  // velocity after a 500 blast at the origin, impulse on mass 1
    };
    const Case cases[] = {
        {{50, 0, 0}, 100, 0, {250, 0, 0}},                 // half way: half the push
        {{0, 0, -25}, 100, 0, {0, 0, -375}},               // a quarter: three quarters
        {{100, 0, 0}, 100, 0, {0, 0, 0}},                  // on the rim: nothing
        {{150, 0, 0}, 100, 0, {0, 0, 0}},                  // beyond: nothing
        {{150, 0, 0}, 0, 0, {500, 0, 0}},                  // no radius: full push at any distance
        {{0, 0, 0}, 100, 0, {0, 500, 0}},                  // on the blast point: straight up
        {{10, 0, 0}, 100, 10, {318.1981f, 318.1981f, 0}},  // lifted by 45 degrees
    };
    for (const Case& c : cases) {
        Rigidbody* b = Body(c.at);
        b->AddExplosionForce(500, {0, 0, 0}, c.radius, c.upwards, ForceMode::Impulse);
        EXPECT_NEAR(glm::distance(b->velocity, c.expected), 0, 1e-2f)
            << c.at.x << "," << c.at.y << "," << c.at.z << " radius " << c.radius << " up " << c.upwards
            << " -> " << b->velocity.x << "," << b->velocity.y << "," << b->velocity.z;
    }
}

TEST_F(Forces, KinematicBodiesTakeNoForceAndDynamicOnesMoveInTheStep) {
    Rigidbody* still = Body({50, 0, 0});
    still->isKinematic = true;
    still->AddExplosionForce(500, {0, 0, 0}, 100);
    still->AddForce({1, 0, 0}, ForceMode::VelocityChange);
    still->AddTorque({1, 0, 0}, ForceMode::VelocityChange);
    EXPECT_EQ(still->velocity, glm::vec3(0));
    EXPECT_EQ(still->angularVelocity, glm::vec3(0));

    Rigidbody* thrown = Body({50, 0, 0});
    thrown->AddExplosionForce(500, {0, 0, 0}, 100);  // 500 x 0.5 x 0.02 = 5 units a second
    EXPECT_NEAR(thrown->velocity.x, 5, 1e-4f);
    h.StepSeconds(1);
    EXPECT_NEAR(thrown->position().x, 55, 0.2f);
    EXPECT_EQ(still->position(), glm::vec3(50, 0, 0));
}

}  // namespace
}  // namespace engine
