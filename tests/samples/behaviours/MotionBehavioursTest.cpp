// The moving template behaviours: scale by a curve, spin (per frame or per
// physics step), orbit, the follow camera, the random animation phase and the
// trail that draws nothing just after a reuse.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <cmath>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/TrailRenderer.h"
#include "engine/testing/Harness.h"
#include "samples/behaviours/FollowCamera.h"
#include "samples/behaviours/HaloBeatRandStart.h"
#include "samples/behaviours/LocalScaleAnim.h"
#include "samples/behaviours/RandomRotation.h"
#include "samples/behaviours/SpinFixed.h"
#include "samples/behaviours/TrailOpt.h"

namespace {

using engine::SceneObject;

void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class MotionBehaviours : public ::testing::Test {
protected:
    engine::testing::Harness h{0.1f};
};

TEST_F(MotionBehaviours, TheScaleCurveDrivesTheChosenAxesAndTheOthersKeepTheirScale) {
    auto* o = SceneObject::Create("Pulse");
    o->transform()->setLocalScale({2, 3, 4});
    o->SetActive(false);
    auto* anim = o->AddComponent<LocalScaleAnim>();
    anim->animCurve = engine::AnimationCurve::Linear(0, 1, 1, 3);
    anim->x = true;
    anim->z = true;
    anim->multiplier = 2;
    o->SetActive(true);
    // At enabling the curve's start shows at once.
    ExpectNear(o->transform()->localScale(), {2, 3, 2});
    h.StepSeconds(0.5f);
    const float t = engine::Time::time() - anim->startTime;
    const float v = (1 + 2 * t) * 2;
    ExpectNear(o->transform()->localScale(), {v, 3, v});
    // Enabled again, it starts over from curve time 0.
    o->SetActive(false);
    o->SetActive(true);
    ExpectNear(o->transform()->localScale(), {2, 3, 2});
}

TEST_F(MotionBehaviours, ASpinTurnsByTurnsPerSecondAndWithABodyOnlyAtPhysicsSteps) {
    auto* o = SceneObject::Create("Spinner");
    auto* spin = o->AddComponent<SpinFixed>();
    spin->rotationsPerSecond = {0, 0.25f, 0};
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(spin->realRotationPerSecond, glm::vec3(0, 0.25f, 0));  // no random range
    o->transform()->setRotation(glm::quat(1, 0, 0, 0));
    spin->ApplyDelta(1.0f);  // a quarter turn about y
    ExpectNear(o->transform()->rotation() * glm::vec3(0, 0, 1), {1, 0, 0});

    // With a rigid body the frames leave it alone; the physics steps turn it.
    auto* body = SceneObject::Create("Body");
    body->AddComponent<engine::Rigidbody>();
    auto* spun = body->AddComponent<SpinFixed>();
    spun->rotationsPerSecond = {0, 0.25f, 0};
    body->SetActive(false);
    body->SetActive(true);
    ASSERT_TRUE(spun->rigid);
    spun->Update();
    ExpectNear(body->transform()->rotation() * glm::vec3(0, 0, 1), {0, 0, 1});
    h.StepSeconds(1.0f);
    EXPECT_LT((body->transform()->rotation() * glm::vec3(0, 0, 1)).z, 0.99f);
}

TEST_F(MotionBehaviours, TheOrbitPlacesTheObjectRoundTheNucleusAndAdvances) {
    auto* nucleus = SceneObject::Create("Nucleus");
    nucleus->transform()->setPosition({1, 2, 3});
    auto* o = SceneObject::Create("Electron");
    auto* orbit = o->AddComponent<RandomRotation>();
    orbit->nucleus = nucleus->transform();
    struct Case {
        float angleY, angleXZ, tilt;
        glm::vec3 at;
    } cases[] = {
        {0, 0, 90, {6, 2, 3}},
        {90, 90, 90, {1, 7, 3}},
        {90, 0, 0, {1, 2, 8}},
        {180, 30, 90, {-4, 4.5f, 3}},
    };
    for (auto& c : cases) {
        orbit->currentAngleY = c.angleY;
        orbit->currentAngleXZ = c.angleXZ;
        orbit->angle = c.tilt;
        orbit->OrbitAroundNucleus();
        ExpectNear(o->transform()->position(), c.at);
    }
    orbit->currentAngleY = 0;
    orbit->currentAngleXZ = 0;
    h.Step();  // one frame of 0.1 s at 10 degrees a second
    EXPECT_NEAR(orbit->currentAngleY, 1.0f, 1e-4f);
    EXPECT_NEAR(orbit->currentAngleXZ, 1.0f, 1e-4f);
}

TEST_F(MotionBehaviours, TheFollowCameraClosesItsShareOfTheGapAndTopViewStopsIt) {
    auto* target = SceneObject::Create("Target");
    target->transform()->setPosition({10, 0, 0});
    auto* cam = SceneObject::Create("Cam");
    auto* follow = cam->AddComponent<FollowCamera>();
    follow->_speed = 5;  // 0.1 s * 5 = half the way each frame
    follow->SetCamara(target->transform());
    h.Step();
    ExpectNear(cam->transform()->position(), {5, 0, 0});
    h.Step();
    ExpectNear(cam->transform()->position(), {7.5f, 0, 0});
    follow->_speed = 50;  // the share is capped at the whole way
    h.Step();
    ExpectNear(cam->transform()->position(), {10, 0, 0});
    follow->TopView();
    h.Step();
    ExpectNear(cam->transform()->position(), {0, 0, 0});
}

class FixedRandom : public engine::Random {
public:
    float Value() override { return 0.25f; }
};

TEST_F(MotionBehaviours, TheHaloStartsItsIdleStateAtARandomPhase) {
    FixedRandom fixed;
    engine::Random::SetShared(&fixed);
    auto* o = SceneObject::Create("Halo");
    o->SetActive(false);
    auto* anim = o->AddComponent<engine::Animator>();
    engine::AnimatorState idle;
    idle.name = "idle";
    idle.length = 2;
    anim->states.push_back(idle);
    o->AddComponent<HaloBeatRandStart>();
    o->SetActive(true);
    engine::Random::SetShared(nullptr);
    EXPECT_EQ(anim->currentState(), "idle");
    EXPECT_NEAR(anim->startTime(), 0.25f, 1e-4f);
}

TEST_F(MotionBehaviours, AReusedTrailDrawsNothingForTwoFramesThenTakesItsTimeBack) {
    auto* o = SceneObject::Create("Shot");
    auto* trail = o->AddComponent<engine::TrailRenderer>();
    trail->time = 5;
    trail->minVertexDistance = 0;
    auto* opt = o->AddComponent<TrailOpt>();
    EXPECT_EQ(opt->mTime, 5);
    h.Step(3);
    EXPECT_GT(trail->pointCount(), 0);

    // Back from the pool somewhere else: the jump must not streak.
    o->SetActive(false);
    o->transform()->setPosition({100, 0, 0});
    o->SetActive(true);
    EXPECT_EQ(trail->time, 0);
    for (int frame = 0; frame < 2; ++frame) {
        h.Step();
        EXPECT_LT(trail->positions.size(), 2u) << frame;  // no line in the two frames after the reuse
        o->transform()->setPosition({100.0f + float(frame + 1), 0, 0});
    }
    EXPECT_EQ(trail->time, 5);
    h.Step(2);
    EXPECT_GE(trail->positions.size(), 2u);
    for (const glm::vec3& p : trail->positions) EXPECT_GE(p.x, 100.0f);  // nothing left from before the jump
}

}  // namespace
