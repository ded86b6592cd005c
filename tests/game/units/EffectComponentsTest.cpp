// Small effect and UI components: the experience streams over the UI (a fixed
// pool used in turn, one particle a frame from the second frame, freed when an
// end is gone), the particle sounds on birth and death, the help pages shown in
// turn, the debug label and the texture shift of a mesh.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/fsm/Fsm.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "framework/FsmEntity.h"
#include "framework/UpdatableManager.h"
#include "framework/ui/TabSelectValue.h"
#include "game/screens/common/StepPage.h"
#include "game/screens/common/UIHelpDebug.h"
#include "game/units/ParticleEmitOption.h"
#include "game/units/ParticleEndOption.h"
#include "game/units/PtcExp.h"
#include "game/units/UVCoodChange.h"
#include "game/world/GameController.h"

namespace gametest {
namespace {

using namespace QXPackage::Vorlane;

class ExpStreams : public ::testing::Test {
protected:
    ExpStreams() {
        QXPackage::UpdatableManager::isQuit = false;  // the framework's update loop runs the streams
        auto* holder = engine::SceneObject::Create("exp");
        holder->SetActive(false);
        exp = holder->AddComponent<PtcExp>();
        for (int i = 0; i < 2; ++i) {
            PtcAttractPair pair;
            auto* stream = engine::SceneObject::Create("stream" + std::to_string(i), holder->transform());
            pair._ptc = stream->AddComponent<engine::ParticleSystem>();
            pair._ptc->emissionRate = 0;
            pair._ptc->startLifetime = 5;
            exp->_pools.push_back(pair);
        }
        holder->SetActive(true);
        building = engine::SceneObject::Create("building")->transform();
        planet = engine::SceneObject::Create("planet")->transform();
    }
    int Particles(int pair) { return exp->_pools[size_t(pair)]._ptc->particleCount(); }

    engine::testing::Harness h;
    PtcExp* exp = nullptr;
    engine::Transform* building = nullptr;
    engine::Transform* planet = nullptr;
};

TEST_F(ExpStreams, AStreamEmitsOneParticleAFrameFromItsSecondFrameAndStaysBusyForItsTime) {
    exp->EmitParticle(building, planet, 3);
    EXPECT_FLOAT_EQ(exp->_pools[0]._duration, 1.0f);
    h.Step();
    EXPECT_EQ(Particles(0), 0);  // not in the stream's first frame
    h.Step();
    EXPECT_EQ(Particles(0), 1);
    h.Step(5);
    EXPECT_EQ(Particles(0), 3);  // the count is out
    EXPECT_EQ(exp->_pools[0]._emitRemain, 0);
    EXPECT_GT(exp->_pools[0]._duration, 0);
    h.StepSeconds(1.0f);
    EXPECT_LE(exp->_pools[0]._duration, 0);  // free again after one second
}

TEST_F(ExpStreams, RequestsBeyondThePoolAreDroppedAndTheSearchStartsAtTheLastPair) {
    exp->EmitParticle(building, planet, 1);
    exp->EmitParticle(planet, building, 1);
    exp->EmitParticle(building, building, 1);  // every pair is busy
    EXPECT_EQ(exp->_pools[0]._source.get(), building);
    EXPECT_EQ(exp->_pools[1]._source.get(), planet);
    EXPECT_EQ(exp->_index, 1);
    exp->_pools[0]._duration = 0;
    exp->_pools[1]._duration = 0;
    exp->EmitParticle(planet, planet, 1);
    EXPECT_EQ(exp->_index, 1);  // the last used pair is asked first
    EXPECT_EQ(exp->_pools[1]._target.get(), planet);
}

TEST_F(ExpStreams, AStreamWhoseBuildingIsGoneIsFreedAtTheNextFrame) {
    exp->EmitParticle(building, planet, 5);
    h.Step();
    engine::DestroyImmediate(building->sceneObject());
    h.Step();
    EXPECT_EQ(exp->_pools[0]._duration, 0);
    EXPECT_EQ(Particles(0), 0);
}

// Sounds are heard through the option's last sound time. Frames of 5 ms, so that
// a particle emitted before a frame is still within its first 0.01 s after it.
TEST(ParticleSounds, BirthAndDeathSoundsKeepTheirPauseAndLeaveTheSystemAlone) {
    engine::testing::Harness h(0.005f);
    QXPackage::UpdatableManager::isQuit = false;
    auto* o = engine::SceneObject::Create("fx");
    auto* ptc = o->AddComponent<engine::ParticleSystem>();
    ptc->emissionRate = 0;
    ptc->startLifetime = 0.5f;
    ptc->maxParticles = 8;
    auto* born = o->AddComponent<ParticleEmitOption>();
    born->_ptc = ptc;
    born->_audioRatio = 1;
    born->_repeatPrevent = 1;
    auto* dying = o->AddComponent<ParticleEndOption>();
    dying->_ptc = ptc;
    dying->_audioRatio = 1;
    h.StepSeconds(1.5f);  // past the first pause after the start
    ptc->Emit(2);
    h.Step();
    float first = born->_recentAudioTime;
    EXPECT_NEAR(first, engine::Time::time(), 1e-4f);
    EXPECT_EQ(dying->_recentAudioTime, 0);
    EXPECT_GE(born->_particles.size(), 2u);
    EXPECT_EQ(ptc->particleCount(), 2);  // the system keeps its particles
    h.Step(2);
    ptc->Emit(1);
    h.Step();
    EXPECT_EQ(born->_recentAudioTime, first);  // within the second's pause
    h.StepSeconds(0.5f);
    EXPECT_GT(dying->_recentAudioTime, first);  // heard in the particles' last 0.1 s
}

TEST(StepPageTest, OpeningShowsNoPageAndEachPressTheNext) {
    engine::testing::Harness h;
    auto* o = engine::SceneObject::Create("help");
    o->SetActive(false);
    auto* pages = o->AddComponent<StepPage>();
    auto* tabs = &pages->_state;
    for (int i = 0; i < 3; ++i)
        tabs->objList.push_back(engine::SceneObject::Create("page" + std::to_string(i)));
    auto shown = [&] {
        std::string s;
        for (auto& p : tabs->objList) s += p->activeSelf() ? "1" : "0";
        return s;
    };
    o->SetActive(true);
    EXPECT_EQ(pages->_index, -1);
    EXPECT_EQ(shown(), "000");
    pages->OpenPage();
    EXPECT_EQ(shown(), "100");
    pages->OpenPage();
    EXPECT_EQ(shown(), "010");
}

TEST(UIHelpDebugTest, TheLabelShowsTheStateAndWhetherAShipIsMoving) {
    engine::testing::Harness h;
    auto* label = engine::SceneObject::Create("label")->AddComponent<engine::Text>();
    auto* holder = engine::SceneObject::Create("debug");
    holder->SetActive(false);
    holder->AddComponent<UIHelpDebug>()->_tDic = label;
    auto* controller = engine::SceneObject::Create("controller")->AddComponent<GameController>();
    controller->_isMoveShip(true);
    holder->SetActive(true);
    EXPECT_EQ(label->text, " - True");  // no state machine is running
}

TEST(UVCoodChangeTest, TheShiftGoesToACopyOfTheMesh) {
    engine::testing::Harness h;
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->uv = {{0, 0}, {1, 0.5f}};
    auto* o = engine::SceneObject::Create("mesh");
    auto* renderer = o->AddComponent<engine::MeshRenderer>();
    renderer->mesh = mesh;
    auto* change = o->AddComponent<UVCoodChange>();
    change->_mesh = renderer;
    change->_xOffset = 0.25f;
    change->_yOffset = -0.5f;
    change->ChangeUV();
    ASSERT_NE(renderer->mesh, mesh);
    EXPECT_EQ(renderer->mesh->uv[1], glm::vec2(1.25f, 0));
    EXPECT_EQ(mesh->uv[1], glm::vec2(1, 0.5f));  // others keep theirs
}

}  // namespace
}  // namespace gametest
