// Particle systems as pooled effects use them: single particles emitted on
// demand with the alive test following them, a reactivated effect playing from
// its start, and a finished one deactivating itself back to its pool.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/Harness.h"

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    engine::ParticleSystem* Make(bool looping, bool playOnAwake) {
        auto* ps = engine::SceneObject::Create("effect")->AddComponent<engine::ParticleSystem>();
        ps->looping = looping;
        ps->playOnAwake = playOnAwake;
        ps->duration = 0.5f;
        ps->startLifetime = 1;
        ps->emissionRate = 20;
        ps->sceneObject()->SetActive(false);  // as a template's copy comes alive: with these settings
        ps->sceneObject()->SetActive(true);
        return ps;
    }
    engine::testing::Harness h;
};

TEST_F(ParticleSystemTest, EmitOneOnAStoppedSystemGivesOneParticleThatRunsOut) {
    auto* ps = Make(false, false);
    EXPECT_FALSE(ps->IsAlive());
    ps->Emit(1);
    EXPECT_EQ(ps->particleCount(), 1);
    EXPECT_TRUE(ps->IsAlive());
    h.StepWithDelta(0.1f, 5);
    EXPECT_EQ(ps->particleCount(), 1);  // no emission of its own while stopped
    h.StepWithDelta(0.1f, 6);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, ReactivationRestartsTheEffectFromItsStart) {
    auto* ps = Make(true, true);
    h.StepWithDelta(0.1f, 3);
    ASSERT_GT(ps->particleCount(), 0);
    ASSERT_GT(ps->time(), 0.25f);
    ps->sceneObject()->SetActive(false);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_EQ(ps->particleCount(), 0);
    ps->sceneObject()->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->time(), 0);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, AFinishedEffectDeactivatesItselfOnlyWhenAsked) {
    for (bool deactivate : {true, false}) {
        auto* ps = Make(false, true);
        ps->deactivateWhenDone = deactivate;
        h.StepWithDelta(0.1f, 10);  // half a second of emission, particles still alive
        EXPECT_TRUE(ps->sceneObject()->activeSelf()) << deactivate;
        EXPECT_FALSE(ps->isPlaying());
        h.StepWithDelta(0.1f, 12);  // the last particle is gone
        EXPECT_EQ(ps->sceneObject()->activeSelf(), !deactivate) << deactivate;
        ps->sceneObject()->SetActive(false);
        ps->sceneObject()->SetActive(true);
        EXPECT_TRUE(ps->isPlaying()) << "a reused effect plays again";
    }
}

}  // namespace
