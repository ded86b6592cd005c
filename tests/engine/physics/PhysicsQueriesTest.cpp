// The physics queries the battle scene leans on: rays with layer masks against
// capsules, sphere overlaps, box sweeps, and trigger contacts of kinematic bodies.
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/Harness.h"

namespace engine {
namespace {

// Writes each trigger call it hears.
class ContactLog : public Behaviour {
public:
    static constexpr std::string_view ClassName = "tests.ContactLog";
    void OnTriggerEnter(Component* o) override { calls.push_back("enter " + o->sceneObject()->name()); }
    void OnTriggerStay(Component* o) override { calls.push_back("stay " + o->sceneObject()->name()); }
    void OnTriggerExit(Component* o) override { calls.push_back("exit " + o->sceneObject()->name()); }
    std::vector<std::string> calls;
};

// The constructor gives layers 8 and 9 the names that tests pass to Make and GetMask. These are
// static calls, not state of the fixture, so the destructor sets both names again. The harness is
// a member: it is built before the constructor body runs and torn down after the destructor body,
// so both bodies run while it exists.
class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() {
        LayerMask::SetLayerName(8, "Ship");
        LayerMask::SetLayerName(9, "eShip");
    }
    ~PhysicsTest() override {
        LayerMask::SetLayerName(8, "");
        LayerMask::SetLayerName(9, "");
    }
    template <class C>
    C* Make(const std::string& name, glm::vec3 at, const std::string& layer = "Default") {
        // The layer is looked up by name, so a name other than the default must have been set by
        // the fixture's constructor. The component comes back with its own default shape; callers
        // change radius, height or size afterwards and reach the object through sceneObject().
        auto* o = SceneObject::Create(name);
        o->transform()->setPosition(at);
        o->setLayer(LayerMask::NameToLayer(layer));
        return o->AddComponent<C>();
    }
    testing::Harness h;
};

TEST_F(PhysicsTest, RaysHitCapsulesOnTheLayersOfTheMaskOnly) {
    auto* friendShip = Make<CapsuleCollider>("friend", {0, 0, 10}, "Ship");
    auto* foe = Make<CapsuleCollider>("foe", {0, 0, 20}, "eShip");
    friendShip->radius = foe->radius = 1;
    friendShip->height = foe->height = 6;  // upright, from y -3 to 3
    RaycastHit hit;
    // The friend stands nearer, but its layer is not in the mask, so the ray passes through it. At
    // y 1.5 the ray meets the straight side of the foe, which runs from y -2 to 2 between the
    // caps, hence 20 - 1 = 19.
    ASSERT_TRUE(Physics::Raycast({0, 1.5f, 0}, {0, 0, 1}, hit, 100, LayerMask::GetMask({"eShip"})));
    EXPECT_EQ(hit.transform->sceneObject()->name(), "foe");
    EXPECT_NEAR(hit.distance, 19.0f, 1e-3f);
    // With both layers in the mask the nearest collider wins, whichever was made first.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, LayerMask::GetMask({"Ship", "eShip"})));
    EXPECT_EQ(hit.transform->sceneObject()->name(), "friend");
    // Above the top cap: no hit; through the cap's rounded part: a later hit.
    EXPECT_FALSE(Physics::Raycast({0, 3.2f, 0}, {0, 0, 1}, hit, 100));
    ASSERT_TRUE(Physics::Raycast({0, 2.6f, 0}, {0, 0, 1}, hit, 100, LayerMask::GetMask({"Ship"})));
    EXPECT_NEAR(hit.distance, 9.2f, 1e-3f);  // the rounded cap: 10 - sqrt(1 - 0.6 * 0.6)
    // The friend's near side is at z 9, so a ray of length 8 ends short of it.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 8));
}

// Ball and pill have their centres outside the query sphere, so testing centres alone would miss
// them: the ball must reach 0.3 towards the origin and the pill 0.5. The crate's near face is at x
// -2.9 + 1 = -1.9, well inside 2.7.
TEST_F(PhysicsTest, SphereOverlapFindsEveryShapeItTouches) {
    Make<SphereCollider>("ball", {3, 0, 0});
    Make<CapsuleCollider>("pill", {0, 0, 3.2f})->height = 4;
    Make<BoxCollider>("crate", {-2.9f, 0, 0})->size = {2, 2, 2};
    Make<SphereCollider>("far", {10, 0, 0});
    // One unit from the query's centre, so nothing but the mask keeps it out of the result.
    Make<SphereCollider>("masked", {0, 1, 0}, "eShip");
    std::vector<std::string> names;
    for (auto* c : Physics::OverlapSphere({0, 0, 0}, 2.7f, ~LayerMask::GetMask({"eShip"})))
        names.push_back(c->sceneObject()->name());
    // Sorted so that the test does not depend on the order in which the overlap lists its
    // colliders.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"ball", "crate", "pill"}));
}

TEST_F(PhysicsTest, ABoxSweepMeetsWhatARayWouldMiss) {
    Make<SphereCollider>("side", {0, 10, 30})->radius = 1;
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
    // The second argument holds half extents: the box spans y -16 to 16 and so reaches the sphere
    // at y 10, which the thin ray passes at a distance of 10. The box's front face starts at z 0.1
    // and the sphere begins at z 29, so the sweep travels 28.9.
    ASSERT_TRUE(Physics::BoxCast({0, 0, 0}, {0.1f, 16, 0.1f}, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.transform->sceneObject()->name(), "side");
    EXPECT_NEAR(hit.distance, 28.9f, 1e-3f);
    // The length limits the travel of the box: 20 is less than the 28.9 it needs.
    EXPECT_FALSE(Physics::BoxCast({0, 0, 0}, {0.1f, 16, 0.1f}, {0, 0, 1}, hit, 20));
    // Bounds report the full size, not half extents: radius 1 gives 2.
    EXPECT_NEAR(Physics::GetBounds(hit.collider).size.x, 2.0f, 1e-4f);
}

TEST_F(PhysicsTest, TriggersOfKinematicBodiesEnterStayAndExit) {
    auto* shot = Make<SphereCollider>("shot", {0, 0, 0});
    shot->isTrigger = true;
    shot->sceneObject()->AddComponent<Rigidbody>()->isKinematic = true;
    auto* log = shot->sceneObject()->AddComponent<ContactLog>();
    auto* ship = Make<CapsuleCollider>("ship", {0, 0, 5});
    auto* shipLog = ship->sceneObject()->AddComponent<ContactLog>();
    // With automatic simulation off, contacts advance only through the Simulate calls below, so
    // each expected call can be matched to one step.
    Physics::autoSimulation = false;
    Physics::Simulate(0.02f);
    EXPECT_TRUE(log->calls.empty());
    // Now one unit from the ship's centre, which counts as touching. The next three steps give one
    // enter and two stays; the exit comes from the first step that finds the pair apart, after the
    // move to z 20.
    shot->transform()->setPosition({0, 0, 4});
    Physics::Simulate(0.02f);
    Physics::Simulate(0.02f);
    Physics::Simulate(0.02f);
    shot->transform()->setPosition({0, 0, 20});
    Physics::Simulate(0.02f);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"enter ship", "stay ship", "stay ship", "exit ship"}));
    // Both sides are told, although the ship is neither a trigger nor has a body: one trigger and
    // one body in the pair are enough.
    EXPECT_EQ(shipLog->calls.front(), "enter shot");
    // The kinematic body is not moved by the step.
    EXPECT_FLOAT_EQ(shot->transform()->position().z, 20.0f);
}

TEST_F(PhysicsTest, TwoSolidCollidersOrCollidersWithoutBodiesMakeNoContact) {
    // The centres are 0.5 apart, so the two spheres overlap throughout and the missing calls can't
    // be put down to distance.
    auto* a = Make<SphereCollider>("a", {0, 0, 0});
    auto* b = Make<SphereCollider>("b", {0, 0, 0.5f});
    auto* la = a->sceneObject()->AddComponent<ContactLog>();
    a->sceneObject()->AddComponent<Rigidbody>()->isKinematic = true;
    Physics::autoSimulation = false;
    Physics::Simulate(0.02f);
    EXPECT_TRUE(la->calls.empty());  // neither is a trigger
    // This swaps the missing condition: the pair now has a trigger but loses its only body.
    b->isTrigger = true;
    Destroy(a->sceneObject()->GetComponent<Rigidbody>());
    h.Step();
    Physics::Simulate(0.02f);
    EXPECT_TRUE(la->calls.empty());  // a trigger, but no body on either side
}

TEST_F(PhysicsTest, ABodyAboveTheColliderOrOnACopyCarriesContactsUntilItIsDestroyed) {
    Physics::autoSimulation = false;
    auto* ship = Make<CapsuleCollider>("ship", {0, 0, 5});
    auto* shipLog = ship->sceneObject()->AddComponent<ContactLog>();
    // The body sits on the parent, the trigger on its child.
    auto* carrier = SceneObject::Create("carrier");
    carrier->transform()->setPosition({0, 0, 4});
    carrier->AddComponent<Rigidbody>()->isKinematic = true;
    auto* shot = SceneObject::Create("shot", carrier->transform());
    shot->AddComponent<SphereCollider>()->isTrigger = true;
    // Copied before the log is added to the shot, so the copy's trigger has no log and shotLog
    // hears the original alone. The copied child keeps the name "shot", which is why the ship's
    // log can't tell the two apart by name.
    auto* copy = Instantiate(carrier);
    // Moved away at once, since the copy would otherwise touch the ship in the first step too.
    copy->transform()->setPosition({0, 0, 40});
    auto* shotLog = shot->AddComponent<ContactLog>();
    Physics::Simulate(0.02f);
    EXPECT_EQ(shotLog->calls, (std::vector<std::string>{"enter ship"}));

    // A copy's body counts as well (a step tells its entries first). The copy
    // touches the ship but not the original.
    copy->transform()->setPosition({0.9f, 0, 4.6f});
    Physics::Simulate(0.02f);
    // The first enter is the original's from the step before. This step adds the copy's enter and
    // then the original's stay.
    EXPECT_EQ(shipLog->calls, (std::vector<std::string>{"enter shot", "enter shot", "stay shot"}));

    // Without its body the original's trigger leaves; the copy's stays.
    Destroy(carrier->GetComponent<Rigidbody>());
    // No harness step comes between Destroy and this call: the contact must end in the very next
    // physics step.
    Physics::Simulate(0.02f);
    EXPECT_EQ(shotLog->calls, (std::vector<std::string>{"enter ship", "stay ship", "exit ship"}));
    EXPECT_EQ(shipLog->calls.back(), "exit shot");
    // One stay came from the original in the second step, the other from the copy in the third.
    EXPECT_EQ(std::count(shipLog->calls.begin(), shipLog->calls.end(), "stay shot"), 2);

    // A dynamic body among kinematic ones is moved, and so is its copy.
    Rigidbody* drifting =
        Make<SphereCollider>("drifting", {0, 20, 0})->sceneObject()->AddComponent<Rigidbody>();
    // Gravity is off so that velocity alone moves the body: 2 units a second for 0.5 seconds gives
    // x = 1.
    drifting->useGravity = false;
    drifting->velocity = {2, 0, 0};
    // Cloned after the velocity is set, so the twin reaches x = 1 as well only if the copy carries
    // the body's velocity and gravity setting.
    auto* twin = Instantiate(drifting->sceneObject());
    Physics::Simulate(0.5f);
    EXPECT_FLOAT_EQ(drifting->position().x, 1.0f);
    EXPECT_FLOAT_EQ(twin->transform()->position().x, 1.0f);
    EXPECT_EQ(copy->transform()->position(), glm::vec3(0.9f, 0, 4.6f)) << "a kinematic body stays";
}

}  // namespace
}  // namespace engine
