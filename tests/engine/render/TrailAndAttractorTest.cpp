// Trails keep the last seconds of their object's path, point by point, and a
// time of 0 keeps none; attracted particles land on their target as they die
// and each arrival is reported once.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleAttractor.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/testing/Harness.h"

namespace engine {
namespace {

TEST(TrailRendererTest, PointsFollowTheObjectByDistanceAndAgeOut) {
    testing::Harness h(0.1f);
    auto* o = SceneObject::Create("missile");
    auto* trail = o->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 1;
    h.Step();
    EXPECT_EQ(trail->pointCount(), 1);
    EXPECT_EQ(trail->positionCount(), 0);  // one point draws nothing
    o->transform()->setPosition({0.5f, 0, 0});
    h.Step();
    EXPECT_EQ(trail->pointCount(), 1);  // closer than the minimum distance
    EXPECT_EQ(trail->positionCount(), 2);
    EXPECT_EQ(trail->GetPosition(0), glm::vec3(0.5f, 0, 0));  // the line starts at the object
    for (int i = 2; i <= 4; ++i) {
        o->transform()->setPosition({float(i), 0, 0});
        h.Step();
    }
    EXPECT_EQ(trail->pointCount(), 4);
    EXPECT_EQ(trail->GetPosition(trail->positionCount() - 1), glm::vec3(0));  // the oldest point last
    h.Step(5);
    EXPECT_EQ(trail->pointCount(), 1);  // older than half a second: only the newest is left, at the object
    trail->time = 0;
    h.Step();
    EXPECT_EQ(trail->pointCount(), 0);
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST(ParticleAttractorTest, ParticlesLandOnTheTargetAndEachArrivalIsHeardOnce) {
    testing::Harness h(0.05f);
    auto* o = SceneObject::Create("stream");
    auto* ptc = o->AddComponent<ParticleSystem>();
    ptc->playOnAwake = false;
    ptc->startLifetime = 0.5f;
    ptc->startSpeed = 3;
    ptc->emissionRate = 0;  // only the particles emitted below
    auto* goal = SceneObject::Create("goal")->transform();
    goal->setPosition({10, 0, 0});
    auto* attractor = o->AddComponent<ParticleAttractor>();
    attractor->system = ptc;
    attractor->target = goal;
    int arrived = 0;
    attractor->onArrive = [&] { ++arrived; };
    ptc->Emit(4);
    h.Step();
    ASSERT_EQ(ptc->particleCount(), 4);
    float before = glm::distance(ptc->particles()[0].position, goal->position());
    h.Step();
    EXPECT_LT(glm::distance(ptc->particles()[0].position, goal->position()), before);
    h.StepSeconds(1);
    EXPECT_EQ(arrived, 4);
    EXPECT_EQ(ptc->particleCount(), 0);
}

}  // namespace
}  // namespace engine
