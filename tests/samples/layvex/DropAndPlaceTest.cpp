// Dropping objects with the physics step and placing them on surfaces: what a
// drop adds comes off again and the world's settings come back.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "samples/layvex/PhysicSimulation.h"
#include "samples/layvex/PhysicSimulation2D.h"
#include "samples/layvex/PlaceToSurface.h"
#include "tests/samples/ArrangeWorld.h"

namespace arrange_test {
namespace {

using Quenby::Layvex::AlignMethod;
using Quenby::Layvex::PhysicSimulation;
using Quenby::Layvex::PhysicSimulation2D;
using Quenby::Layvex::PlaceToSurface;
using Quenby::Layvex::SurfaceType;

// Runs a drop's routine, as a tool window would.
class DropRunner : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "tests.DropRunner";
};

// The drops keep their state in static members and change the physics settings of the whole
// process, so this fixture owns the two things a test needs around them: a wall clock it can move
// by hand and a runner for the routine. The destructor puts the settings back whatever the test
// did, because a drop cut short by a failed assertion would otherwise leak its gravity and
// stepping mode into later tests.
class DropTest : public ArrangeWorld {
protected:
    DropTest() {
        // The lambda reads the member on each call, so a test moves time just by changing now. It
        // holds this, which ties its life to the fixture.
        engine::WallClock::SetProvider([this] { return now; });
        // The runner sits on an object of its own, so components added to and taken from the
        // dropped object never touch the one that carries the routine.
        runner = Empty("Runner")->AddComponent<DropRunner>();
    }
    ~DropTest() override {
        // Must be cleared before the fixture is gone, or the clock would call a lambda that points
        // into a destroyed object.
        engine::WallClock::SetProvider(nullptr);
        engine::Physics::gravity = {0, -9.81f, 0};
        engine::Physics::autoSimulation = true;
        engine::Physics2D::gravity = {0, -9.81f};
        engine::Physics2D::simulationMode = engine::SimulationMode2D::FixedUpdate;
    }
    // Time stands still at this moment until a test adds ticks, so no timeout depends on how fast
    // the machine runs.
    engine::DateTime now = engine::DateTime::FromCivil(2026, 1, 1, 12);
    DropRunner* runner = nullptr;
};

TEST_F(DropTest, StoppedAfterTheFirstStepItEndsNextFrameWithEverythingPutBack) {
    auto* crate = Box("Crate", {0, 10, 0});
    auto* other = Box("Other", {5, 0, 0});
    auto* otherBody = other->AddComponent<engine::Rigidbody>();
    // Gravity of -20 differs from the usual -9.81, so the later check can tell a real restore from
    // a value that was never changed.
    PhysicSimulation::StartPhysicSimule({crate}, true, {0, -20, 0});
    EXPECT_EQ(engine::Physics::gravity, glm::vec3(0, -20, 0));
    ASSERT_TRUE(crate->GetComponent<engine::Rigidbody>());
    ASSERT_TRUE(crate->GetComponent<engine::BoxCollider>());
    // A kinematic body is not moved by gravity or collisions, so objects outside the drop stay put
    // while the crate falls.
    EXPECT_TRUE(otherBody->isKinematic);

    PhysicSimulation::_SimuleStopFlag = true;  // before the first run: cleared by it
    // The routine runs up to its first yield inside this call. That is why the flags and the
    // fallen crate can be checked without stepping a frame.
    runner->StartRoutine(PhysicSimulation::StepPhysicsRoutine());
    EXPECT_TRUE(PhysicSimulation::_IsInSimule);
    EXPECT_FALSE(engine::Physics::autoSimulation);
    EXPECT_LT(Pos(crate).y, 10);  // one step fell
    PhysicSimulation::_SimuleStopFlag = true;
    // Read before the ending frame and compared exactly afterwards: the frame that sees the stop
    // flag must clean up without simulating another step.
    float fallen = Pos(crate).y;
    h.Step();
    EXPECT_FALSE(PhysicSimulation::_IsInSimule);
    EXPECT_EQ(Pos(crate).y, fallen);  // kept where it came to rest
    EXPECT_FALSE(crate->GetComponent<engine::Rigidbody>());
    EXPECT_FALSE(crate->GetComponent<engine::BoxCollider>());
    EXPECT_FALSE(otherBody->isKinematic);
    EXPECT_EQ(engine::Physics::gravity, glm::vec3(0, -9.81f, 0));
    EXPECT_TRUE(engine::Physics::autoSimulation);
}

// What counts is the time since the last refresh, not the length of the drop: five frames of 50 ms
// make 250 ms and the drop still runs, while a single gap of 200 ms ends it.
TEST_F(DropTest, ADropLastsWhileItsTimeIsKeptCurrent) {
    auto* crate = Box("Crate", {0, 10, 0});
    PhysicSimulation::StartPhysicSimule({crate}, true, {0, -9.81f, 0});
    runner->StartRoutine(PhysicSimulation::StepPhysicsRoutine());
    for (int i = 0; i < 5; ++i) {
        now.ticks += engine::DateTime::TicksPerSecond / 20;  // 50 ms a frame
        // Refreshed after the clock moves and before the frame runs, so the routine sees a gap of
        // zero.
        PhysicSimulation::_RecentSimuleTime = now;
        h.Step();
        EXPECT_TRUE(PhysicSimulation::_IsInSimule);
    }
    now.ticks += engine::DateTime::TicksPerSecond / 5;  // 200 ms without a refresh
    h.Step();
    EXPECT_FALSE(PhysicSimulation::_IsInSimule);
    // Running out of time cleans up just as the stop flag does: the added body goes too.
    EXPECT_FALSE(crate->GetComponent<engine::Rigidbody>());
}

TEST_F(DropTest, TheTwoDimensionalDropRestoresBodyTypesAndTheSimulationMode) {
    auto* card = Box("Card", {0, 10, 0});
    auto* other = Empty("Other");
    auto* otherBody = other->AddComponent<engine::Rigidbody2D>();
    // Kinematic is set by hand so that the restore has to bring back the type this body had. The
    // drop turns it to Static in between, so both changes are visible.
    otherBody->bodyType = engine::RigidbodyType2D::Kinematic;
    PhysicSimulation2D::StartPhysicSimule({card}, true, {0, -5});
    EXPECT_EQ(otherBody->bodyType, engine::RigidbodyType2D::Static);
    ASSERT_TRUE(card->GetComponent<engine::Rigidbody2D>());
    ASSERT_TRUE(card->GetComponent<engine::BoxCollider2D>());
    runner->StartRoutine(PhysicSimulation2D::StepPhysicsRoutine());
    // In Script mode the 2D world advances only when code asks for it, which leaves the stepping
    // to the routine alone.
    EXPECT_EQ(engine::Physics2D::simulationMode, engine::SimulationMode2D::Script);
    EXPECT_LT(Pos(card).y, 10);
    PhysicSimulation2D::_SimuleStopFlag = true;
    h.Step();
    EXPECT_FALSE(PhysicSimulation2D::_IsInSimule);
    EXPECT_FALSE(card->GetComponent<engine::Rigidbody2D>());
    EXPECT_FALSE(card->GetComponent<engine::BoxCollider2D>());
    EXPECT_EQ(otherBody->bodyType, engine::RigidbodyType2D::Kinematic);
    EXPECT_EQ(engine::Physics2D::simulationMode, engine::SimulationMode2D::FixedUpdate);
    EXPECT_EQ(engine::Physics2D::gravity, glm::vec2(0, -9.81f));
}

// Attach finishes within its call, so these tests need no clock, runner or reset of physics
// settings.
class PlaceTest : public ArrangeWorld {};

TEST_F(PlaceTest, NothingBelowWarnsAndLeavesTheObjectWhereItWas) {
    auto* o = Box("O", {1, 5, 2});
    EXPECT_FALSE(PlaceToSurface::Attach(o, {0, -1, 0}, -1, glm::vec3(0), SurfaceType::Collider, 0,
                                        AlignMethod::Move, glm::vec3(0), true, 0, false));
    EXPECT_TRUE(h.log.Contains("No Surface. Attach Collider to Floor object"));
    EXPECT_EQ(Pos(o), glm::vec3(1, 5, 2));
    // Holds on the failing path as well: a search that finds no surface may not leave a collider
    // behind.
    EXPECT_FALSE(o->GetComponent<engine::BoxCollider>());
    // A height plane needs no collider in the scene, so the refusal here comes from the null
    // object.
    EXPECT_FALSE(PlaceToSurface::Attach(nullptr, {0, -1, 0}, -1, glm::vec3(0), SurfaceType::Height, 0,
                                        AlignMethod::Move, glm::vec3(0), false, 0, true));
}

TEST_F(PlaceTest, AnObjectLandsOnTheFloorBelowItAndItsAddedColliderGoes) {
    auto* floor = Empty("Floor", {0, -0.5f, 0});
    // A box 1 high centred at -0.5 has its top at y = 0, which keeps the expected landing height
    // easy to work out.
    floor->AddComponent<engine::BoxCollider>()->size = {20, 1, 20};
    auto* o = Box("O", {1, 5, 2}, glm::vec3(2));
    // The object is 2 high, so its centre rests 1 above the floor at y = 0, and the lift of 0.25
    // makes that 1.25. Its x and z stay as they were.
    ASSERT_TRUE(PlaceToSurface::Attach(o, {0, -1, 0}, -1, glm::vec3(0), SurfaceType::Collider, 0,
                                       AlignMethod::Move, glm::vec3(0), true, 0.25f, false));
    EXPECT_THAT(Pos(o), Near3(glm::vec3(1, 1.25f, 2), 1e-4f));  // its bottom on the floor, lifted 0.25
    EXPECT_FALSE(o->GetComponent<engine::BoxCollider>());
}

TEST_F(PlaceTest, AHeightPlaneTakesObjectsFromAboveAndBelow) {
    // The direction points down in both rounds. From 5 the plane at height 1 lies ahead, from -3
    // it lies behind, and both must end at 1. An empty object has no extent, so its position
    // itself lands on the plane.
    for (float y : {5.0f, -3.0f}) {
        auto* o = Empty("O", {1, y, 2});
        ASSERT_TRUE(PlaceToSurface::Attach(o, {0, -1, 0}, -1, glm::vec3(0), SurfaceType::Height, 1,
                                           AlignMethod::Move, glm::vec3(0), false, 0, false));
        EXPECT_THAT(Pos(o), Near3(glm::vec3(1, 1, 2), 1e-4f)) << y;
    }
    // A sideways direction runs parallel to the level plane and never meets it, so there is no
    // landing point: Attach returns false and logs the reason.
    auto* sideways = Empty("S", {0, 5, 0});
    EXPECT_FALSE(PlaceToSurface::Attach(sideways, {1, 0, 0}, -1, glm::vec3(0), SurfaceType::Height, 1,
                                        AlignMethod::Move, glm::vec3(0), false, 0, false));
    EXPECT_TRUE(h.log.Contains("No Surface Plane"));
}

}  // namespace
}  // namespace arrange_test
