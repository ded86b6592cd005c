// A battle ship's flight control: the timings of the ready flight and of a run
// (3 s; a 0.5 s turn and a 4 s path, the run flags cleared 1 s later), the
// paths, the orders and their steering, and the PID step.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "engine/core/AnimationCurve.h"
#include "engine/physics/SphereCollider.h"
#include "game/units/PIDController.h"

namespace gametest {
namespace {

class ShipFlight : public BattleFixture {
protected:
    ShipAI* Craft(const std::string& name, glm::vec3 at) {
        auto* o = engine::SceneObject::Create(name);
        o->transform()->setPosition(at);
        o->AddComponent<ShipAgent>();
        return o->AddComponent<ShipAI>();
    }
};

TEST_F(ShipFlight, TheReadyFlightTakesThreeSecondsToAPointTwentyAhead) {
    ShipAI* ai = Craft("a", {0, 0, 0});
    ai->MoveToReady();
    EXPECT_EQ(ai->currentState, ShipAI::ShipState::PathMovement);
    EXPECT_EQ(ai->tempDest, glm::vec3(0, 0, 20));
    h.StepSeconds(2.9f);
    EXPECT_EQ(ai->currentState, ShipAI::ShipState::PathMovement);
    h.StepSeconds(0.15f);
    EXPECT_EQ(ai->currentState, ShipAI::ShipState::Ready);
    EXPECT_NEAR(glm::distance(ai->transform()->position(), glm::vec3(0, 0, 20)), 0, 1e-3f);
    EXPECT_GT(ai->transform()->forward().z, 0.0f);  // it faces along its path
}

TEST_F(ShipFlight, ARunTurnsForHalfASecondFliesFourAndEndsItsFlagsASecondLater) {
    ShipAI* ai = Craft("a", {0, 0, 0});
    ShipAI* other = Craft("b", {10, 0, 10});
    auto* ship = ai->ship.get();
    ship->_ingAttack = true;
    bool armed = false;
    ai->MoveToHorizenVer3(other->ship.get(), [&](bool ok) { armed = ok; });
    EXPECT_NEAR(glm::distance(ai->tempDest, glm::vec3(7.0711f, 0, 7.0711f)), 0, 1e-3f);
    h.StepSeconds(0.45f);
    EXPECT_FALSE(armed);
    h.StepSeconds(0.1f);
    EXPECT_TRUE(armed);
    EXPECT_EQ(ai->currentState, ShipAI::ShipState::PathMovement);
    h.StepSeconds(3.85f);
    EXPECT_EQ(ai->currentState, ShipAI::ShipState::PathMovement);
    h.StepSeconds(0.15f);
    EXPECT_EQ(ai->currentState, ShipAI::ShipState::Stop);
    EXPECT_NEAR(glm::distance(ai->transform()->position(), ai->tempDest), 0, 1e-3f);
    EXPECT_NEAR(ai->lastWaypointShare(), 1.0f, 0.02f);
    EXPECT_TRUE(ship->_ingAttack);
    h.StepSeconds(0.95f);
    EXPECT_TRUE(ship->_ingAttack);
    h.StepSeconds(0.1f);
    EXPECT_FALSE(ship->_ingAttack);
    EXPECT_FALSE(ship->_ingDeffence);
}

TEST_F(ShipFlight, PathsRunFromStartToEndAndCurvesOffsetSideways) {
    ShipAI* ai = Craft("a", {0, 0, 0});
    auto path = ai->GeneratePath({0, 0, 0}, {0, 0, 25});
    ASSERT_EQ(path.size(), 4u);
    EXPECT_EQ(path.front(), glm::vec3(0, 0, 0));
    EXPECT_EQ(path.back(), glm::vec3(0, 0, 25));
    // Both control points lie on one side, 3 to 8 and 6 to 10 units off the line.
    EXPECT_GT(path[1].x * path[2].x, 0.0f);
    EXPECT_GE(std::fabs(path[1].x), 3.0f);
    EXPECT_LE(std::fabs(path[1].x), 8.0f);
    EXPECT_GE(std::fabs(path[2].x), 6.0f);
    EXPECT_LE(std::fabs(path[2].x), 10.0f);

    EXPECT_EQ(ShipAI::ApplyLocalOffset({0, 0, 0}, {0, 0, 10}, {0, 0, 5}, 2), glm::vec3(2, 0, 5));
    auto curved =
        ShipAI::GeneratePathWithCurve({0, 0, 0}, {0, 0, 10}, engine::AnimationCurve::Linear(0, 0, 1, 1));
    ASSERT_EQ(curved.size(), 11u);
    EXPECT_NEAR(curved[5].x, 0.0f, 1e-4f);  // curve(0.5) - 0.5 = 0
    EXPECT_NEAR(curved[1].x, 8.0f, 1e-4f);  // (0.1 - 0.5) x -20
    EXPECT_NEAR(curved[9].x, -8.0f, 1e-4f);
    EXPECT_NEAR(curved[3].z, 3.0f, 1e-4f);
}

TEST_F(ShipFlight, OrdersStartEndAndSteer) {
    ShipAI* ai = Craft("a", {0, 5, 0});
    // A point that becomes the origin once it takes the ship's height is ignored.
    ai->transform()->setPosition({0, 0, 0});
    ai->MoveTo(glm::vec3(0, 40, 0));
    EXPECT_FALSE(ai->CurrentOrder);
    ai->MoveTo(glm::vec3(30, 40, 0));
    ASSERT_TRUE(ai->CurrentOrder);
    EXPECT_EQ(ai->CurrentOrder->Name(), "Move");
    EXPECT_EQ(ai->tempDest, glm::vec3(30, 0, 0));
    ai->FinishOrder();
    EXPECT_FALSE(ai->CurrentOrder);
    EXPECT_EQ(ai->tempDest, glm::vec3(0));

    // With no destination and no waypoints the steering aims at the origin.
    ai->transform()->setPosition({10, 0, 0});
    SteerAction::SteerTowardsTarget(*ai);
    EXPECT_GT(glm::length(ai->angularTorque), 0.0f);
    ai->transform()->setPosition({1, 0, 1});
    SteerAction::SteerTowardsTarget(*ai);
    EXPECT_EQ(ai->angularTorque, glm::vec3(0));  // within 3 units: nothing

    // A follow order ends by itself once its ship is gone.
    ShipAI* leader = Craft("leader", {0, 0, 50});
    ai->Follow(leader->transform());
    ASSERT_TRUE(ai->CurrentOrder);
    EXPECT_EQ(ai->CurrentOrder->Name(), "Follow");
    h.Step();
    EXPECT_EQ(ai->tempDest, glm::vec3(0, 0, 50));
    engine::Destroy(leader->sceneObject());
    h.Step(2);
    EXPECT_FALSE(ai->CurrentOrder);
    EXPECT_EQ(ai->tempDest, glm::vec3(0));
}

TEST_F(ShipFlight, ObstaclesAheadAreAvoidedOnceAndOnlyUnderThrottle) {
    ShipAI* ai = Craft("a", {0, 0, 0});
    auto* rock = engine::SceneObject::Create("rock");
    rock->transform()->setPosition({2, 0, 10});
    rock->AddComponent<engine::SphereCollider>()->radius = 1;
    ai->tempDest = {0, 0, 100};
    ai->throttle = 0.01f;
    ai->CheckForwardCollisions();
    EXPECT_FALSE(ai->_avoidCollision);
    ai->throttle = 0.5f;
    ai->CheckForwardCollisions();
    EXPECT_TRUE(ai->_avoidCollision);
    EXPECT_EQ(ai->_originalDest, glm::vec3(0, 0, 100));
    EXPECT_EQ(ai->avoidingShip, rock);
    glm::vec3 detour = ai->tempDest;
    EXPECT_FLOAT_EQ(detour.x, 2.0f + 2.0f);  // the rock's right side, twice its half width
    EXPECT_TRUE(h.log.Contains("target (4.00, 0.00, 10.00)"));
    ai->CheckForwardCollisions();  // the same rock is not taken again
    EXPECT_EQ(ai->tempDest, detour);
}

TEST(PIDControllerTest, TheStepAddsTheThreeTermsAndSkipsTheDerivativeWithoutTime) {
    struct Case {
        float dt;
        glm::vec3 expected;
    };
    // Gains 10, 0.5, 0.5; an error of (1, 0, 0) after a last error of zero.
    for (Case c : {Case{0.5f, {10 + 0.25f + 1.0f, 0, 0}}, Case{0.0f, {10, 0, 0}}, Case{-0.1f, {10, 0, 0}}}) {
        SCOPED_TRACE(c.dt);
        PIDController pid(10, 0.5f, 0.5f);
        glm::vec3 out = pid.Update({1, 0, 0}, c.dt);
        EXPECT_NEAR(out.x, c.expected.x, 1e-5f);
        EXPECT_TRUE(std::isfinite(out.x));
        EXPECT_EQ(pid._lastError, glm::vec3(1, 0, 0));
    }
}

}  // namespace
}  // namespace gametest
