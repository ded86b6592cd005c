// The two fragment blasts: thrown fragments hidden one by one at their own
// times and the whole object after the last (also for a blast at game time 0),
// the bodies gathered parents first; and the pre-cut blast that flies from its
// rest pose with the push and spin of its settings, replays from the same pose
// when enabled again, and destroys its object when every life has run out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../FrameworkWorld.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "framework/ui/FragmentExplo.h"
#include "framework/ui/FragmentRigid.h"

namespace fwtest {
namespace {

using QXPackage::FragmentExplo;
using QXPackage::FragmentRigid;
using QXPackage::Range;

// Gravity is off so that a velocity measured later comes from the blast alone. The body starts
// kinematic, which lets the tests see the blast release it.
engine::Rigidbody* Fragment(engine::Transform* parent, const std::string& name, glm::vec3 local) {
    auto* o = engine::SceneObject::Create(name, parent);
    o->transform()->setLocalPosition(local);
    auto* body = o->AddComponent<engine::Rigidbody>();
    body->useGravity = false;
    body->isKinematic = true;
    return body;
}

class FragmentBlasts : public ::testing::Test {
protected:
    // A blast at (0, 0, 0) with three fragments two units out, off until enabled.
    FragmentRigid* Thrown() {
        auto* o = engine::SceneObject::Create("debris");
        // Off before the component is added, so the blast cannot start until a test switches the
        // object on, with its fields already set.
        o->SetActive(false);
        auto* blast = o->AddComponent<FragmentRigid>();
        // Fragment 0 lies on x, 1 on y and 2 on z, so the three directions of flight are easy to
        // tell apart.
        for (int i = 0; i < 3; ++i)
            Fragment(o->transform(), "f" + std::to_string(i),
                     glm::vec3(i == 0 ? 2 : 0, i == 1 ? 2 : 0, i == 2 ? 2 : 0));
        // Has to come after the fragments are made, as it gathers the bodies that exist under the
        // object at this moment.
        blast->GrabRigidBody();
        blast->_exploPoint = o->transform();
        blast->_liveTime = Range(1, 2);
        // Both ends of the range are equal, which takes the chance out of the push and lets the
        // test expect an exact speed.
        blast->_exploPower = Range(300, 300);
        blast->_exploRadius = 0;
        blast->_spinSpeed = Range(-3, 3);
        return blast;
    }
    FrameworkWorld world;
};

TEST_F(FragmentBlasts, ThrownFragmentsHideAtTheirOwnTimesAndTheObjectAfterTheLast) {
    world.h.Step(3);  // the blast does not start at game time 0 here
    FragmentRigid* blast = Thrown();
    blast->sceneObject()->SetActive(true);
    const float start = engine::Time::time();
    EXPECT_EQ(blast->_exploStartTime, start);
    ASSERT_EQ(blast->_fragLiveTime.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(blast->_fragLiveTime[i], 1);
        EXPECT_LE(blast->_fragLiveTime[i], 2);
        engine::Rigidbody* body = blast->_rigid[i].get();
        EXPECT_FALSE(body->isKinematic);
        // No radius: the full 300 over one 0.02 s step, straight out from the centre.
        EXPECT_NEAR(glm::length(body->velocity), 6, 1e-3f);
        // The blast point is the origin, so a fragment's position is also its direction from the
        // centre; a dot product of 1 means the two agree.
        EXPECT_NEAR(glm::dot(glm::normalize(body->velocity), glm::normalize(body->position())), 1, 1e-4f);
        // The spin is applied over one step like the push: at most 3 * 0.02 = 0.06 around an axis.
        for (int k = 0; k < 3; ++k) EXPECT_LE(std::abs(body->angularVelocity[k]), 3 * 0.02f + 1e-5f);
    }
    // A copy, because the blast sets its own times back to 0 when it ends, and the loop still
    // compares with them after that.
    std::vector<float> lives = blast->_fragLiveTime;
    float last = *std::max_element(lives.begin(), lives.end());
    // Walk the clock and check every fragment against its own time.
    while (engine::Time::time() < start + last + 0.1f) {
        world.h.Step();
        float elapsed = engine::Time::time() - start;
        for (size_t i = 0; i < 3; ++i) {
            bool shown = blast->_rigid[i]->sceneObject()->activeSelf();
            // One step of 0.02 s is left open on both sides of a life, since a fragment can go
            // only when a step runs. Inside that gap neither state is checked.
            if (elapsed < lives[i] - 0.02f) EXPECT_TRUE(shown) << i << " at " << elapsed;
            if (elapsed > lives[i] + 0.02f) EXPECT_FALSE(shown) << i << " at " << elapsed;
        }
        if (elapsed < last - 0.02f) EXPECT_TRUE(blast->sceneObject()->activeSelf());
    }
    EXPECT_FALSE(blast->sceneObject()->activeSelf()) << "hidden after its last fragment";
    EXPECT_EQ(blast->_exploStartTime, 0);
    EXPECT_EQ(blast->_fragLiveTime, std::vector<float>(3, 0.0f));
}

// A blast that has ended has a start time of 0, the same value as one started at game time 0. The
// start time alone therefore cannot tell a running blast from an idle one.
TEST_F(FragmentBlasts, ABlastAtGameTimeZeroStillEnds) {
    ASSERT_EQ(engine::Time::time(), 0);
    FragmentRigid* blast = Thrown();
    blast->sceneObject()->SetActive(true);
    // The longest possible life is 2 s, so 2.1 s is enough whatever lives were drawn.
    world.h.StepSeconds(2.1f);
    EXPECT_FALSE(blast->sceneObject()->activeSelf());
    for (auto& body : blast->_rigid) EXPECT_FALSE(body->sceneObject()->activeSelf());
}

TEST_F(FragmentBlasts, BodiesAreGatheredDepthFirstParentsBeforeChildren) {
    auto* root = engine::SceneObject::Create("root");
    auto* blast = root->AddComponent<FragmentRigid>();
    root->AddComponent<engine::Rigidbody>();
    auto* a = Fragment(root->transform(), "a", {});
    Fragment(a->transform(), "a1", {});
    auto* b = engine::SceneObject::Create("b", root->transform());  // no body, a child with one
    Fragment(b->transform(), "b1", {});
    // Switched off to show that the search also enters inactive objects: b1 must still be found.
    b->SetActive(false);
    Fragment(root->transform(), "c", {});
    blast->GrabRigidBody();
    std::vector<std::string> names;
    for (auto& body : blast->_rigid) names.push_back(body->sceneObject()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"root", "a", "a1", "b1", "c"}));
}

class PreCutBlast : public FragmentBlasts {
protected:
    PreCutBlast() {
        // Moves the clock off 0, so that lives counted from 0 by Init can be told from lives
        // counted from the moment of enabling.
        world.h.Step(3);
        root = engine::SceneObject::Create("rock");
        root->SetActive(false);
        // Away from the origin, so that local and world positions differ and a mix-up of the two
        // would show.
        root->transform()->setPosition({10, 0, 0});
        blast = root->AddComponent<FragmentExplo>();
        auto* anchor = engine::SceneObject::Create("pieces", root->transform());
        for (int i = 0; i < 4; ++i) {
            // The pieces stand at x = -1.5, -0.5, 0.5 and 1.5, turned by 0, 30, 60 and 90 degrees.
            auto* body = Fragment(anchor->transform(), "p" + std::to_string(i), {float(i) - 1.5f, 0, 0});
            body->transform()->setLocalEulerAngles({0, 30.0f * float(i), 0});
        }
        auto* point = engine::SceneObject::Create("blastPoint", root->transform());
        point->transform()->setLocalPosition({0, -1, 0});
        blast->exploPoint = point->transform();
        blast->fragmentAnchor = anchor->transform();
        blast->life = 2;
        blast->lifeVariable = 1;
        // Comes last: it reads the pieces under the anchor and the life settings made above.
        blast->Init();
    }
    std::vector<glm::vec3> Positions() const {
        std::vector<glm::vec3> out;
        for (auto& body : blast->fragmentObjectRigid) out.push_back(body->position());
        return out;
    }
    engine::SceneObject* root = nullptr;
    FragmentExplo* blast = nullptr;
};

TEST_F(PreCutBlast, InitStoresTheRestPoseAndHoldsTheFragmentsStill) {
    EXPECT_EQ(blast->fragmentCount, 4);
    ASSERT_EQ(blast->fragmentObjectPos.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        // The pose is kept relative to the anchor: piece 0 is stored at x = -1.5, while in the
        // world it stands at 8.5.
        EXPECT_EQ(blast->fragmentObjectPos[i], glm::vec3(float(i) - 1.5f, 0, 0));
        EXPECT_NEAR(blast->fragmentObjectRot[i].y, 30.0f * float(i), 1e-3f);
        EXPECT_TRUE(blast->fragmentObjectRigid[i]->isKinematic);
        EXPECT_GE(blast->lifeArray[i], 1.5f);  // 2 - 1/2 ...
        EXPECT_LE(blast->lifeArray[i], 2.5f);  // ... 2 + 1/2, from a start time of 0
    }
    EXPECT_FALSE(blast->isActive);
}

TEST_F(PreCutBlast, EachEnablingFliesFromTheSameRestPoseWithItsSettings) {
    // Taken before the first enabling, while the pieces are untouched. The second round compares
    // with the same positions, so drift from one round to the next would fail.
    std::vector<glm::vec3> rest = Positions();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        root->SetActive(true);
        const float start = engine::Time::time();
        EXPECT_TRUE(blast->isActive);
        EXPECT_EQ(blast->startTime, start);
        // Checked before a step runs: the blast has given the bodies their velocity but nothing
        // has moved yet, so exact equality holds.
        EXPECT_EQ(Positions(), rest) << "back in the rest pose";
        for (size_t i = 0; i < 4; ++i) {
            engine::Rigidbody* body = blast->fragmentObjectRigid[i].get();
            EXPECT_NEAR(body->transform()->localEulerAngles().y, 30.0f * float(i), 1e-3f);
            EXPECT_FALSE(body->isKinematic);
            // Lives are now points on the game clock, not lengths: they are drawn again from the
            // start time of this round.
            EXPECT_GE(blast->lifeArray[i], start + 1.5f);
            EXPECT_LE(blast->lifeArray[i], start + 2.5f);
            // 500 +- 50, falling off over 100 units from the blast point, over one 0.02 s step.
            float d = glm::distance(body->position(), blast->exploPoint->position());
            // For piece 1, half a unit sideways and one unit above the point, d is about 1.118 and
            // the share 0.01978, so its speed must lie between about 8.90 and 10.88.
            float share = (1 - d / 100) * 0.02f;
            float speed = glm::length(body->velocity);
            EXPECT_GE(speed, 450 * share - 1e-3f);
            EXPECT_LE(speed, 550 * share + 1e-3f);
            for (int k = 0; k < 3; ++k) EXPECT_LE(std::abs(body->angularVelocity[k]), 200.0f);
        }
        // Shorter than the shortest life of 1.5 s, so the blast is still running when the object
        // is switched off.
        world.h.StepSeconds(0.5f);
        EXPECT_NE(Positions(), rest) << "the fragments fly";
        EXPECT_TRUE(blast->isActive);
        root->SetActive(false);
    }
}

TEST_F(PreCutBlast, TheObjectGoesOnceEveryLifeHasRunOut) {
    root->SetActive(true);
    const float start = engine::Time::time();
    std::vector<float> lives = blast->lifeArray;
    float first = *std::min_element(lives.begin(), lives.end());
    float last = *std::max_element(lives.begin(), lives.end());
    // The handle turns false when the object is destroyed; the plain pointers root and blast must
    // not be used after that.
    engine::Ref<engine::SceneObject> alive(root);
    // The lives are clock times, so the start is taken off to get the length to step.
    world.h.StepSeconds(first - start + 0.05f);
    ASSERT_TRUE(alive);
    // The count goes down as lives run out, while the pieces themselves stay visible until the
    // whole object goes.
    EXPECT_LT(blast->fragmentCount, 4);
    EXPECT_GT(blast->fragmentCount, 0);
    for (auto& body : blast->fragmentObjectRigid)
        EXPECT_TRUE(body->sceneObject()->activeSelf()) << "none is hidden";
    // Measured from the clock as it stands now, since the first stretch has already used up part
    // of the time.
    world.h.StepSeconds(last - engine::Time::time() + 0.1f);
    EXPECT_FALSE(alive) << "destroyed after the last life";
}

}  // namespace
}  // namespace fwtest
