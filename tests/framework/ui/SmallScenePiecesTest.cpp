// The small scene pieces designers attach: scroll side arrows, sibling order,
// the resolution watcher, the camera-filling sprite, toggles, select and
// disable hooks, animation-event hooks, the routine runner, the particle
// attractor and the baked-light coordinates.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routines/Routine.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/AnimOption.h"
#include "framework/ui/DisableDebug.h"
#include "framework/ui/DisableLink.h"
#include "framework/ui/LightmapCoodiCache.h"
#include "framework/ui/OnButtonDebug.h"
#include "framework/ui/OnButtonToggleObject.h"
#include "framework/ui/ParticleToPos.h"
#include "framework/ui/ResolutionObserver.h"
#include "framework/ui/RoutineRunner.h"
#include "framework/ui/ScrollIndicator.h"
#include "framework/ui/Sibling.h"
#include "framework/ui/SpriteFitToCam.h"
#include "framework/ui/bTest.h"

namespace {

using engine::SceneObject;
using namespace QXPackage;

class SmallScenePieces : public ::testing::Test {
protected:
    engine::testing::Harness h;
};

// Calls the update directly, with no frames stepped. Left shows below -100 and hides above it,
// right shows above categoryScrollRightX and hides below it; on the threshold itself an arrow
// keeps its state.
TEST_F(SmallScenePieces, TheSideArrowsSwitchPastTheirThresholdsAndHoldOnThem) {
    auto* o = SceneObject::Create("Scroll");
    auto* content = SceneObject::Create("Content", o->transform())->AddComponent<engine::RectTransform>();
    auto* left = SceneObject::Create("Left");
    auto* right = SceneObject::Create("Right");
    auto* arrows = o->AddComponent<ScrollIndicator>();
    arrows->contents = content;
    arrows->leftArrowObj = left;
    arrows->rightArrowObj = right;
    arrows->categoryScrollRightX = -500;
    // The order matters, since a row starts from the state the one before left. -100 comes twice:
    // after -50 the left arrow stays hidden, after -101 it stays shown. -500 does the same for the
    // right arrow, before and after -501.
    struct Case {
        float x;
        bool left, right;
    } cases[] = {
        {-50, false, true},   // -50 > -500: more content to the right
        {-100, false, true},  // exactly -100: the left arrow stays as it was
        {-101, true, true},  {-100, true, true},
        {-500, true, true},  // exactly the right threshold: the right arrow stays
        {-501, true, false}, {-500, true, false},
        {0, false, true},
    };
    for (auto& c : cases) {
        content->anchoredPosition.x = c.x;
        arrows->UpdateScrollSideArrow();
        EXPECT_EQ(left->activeSelf(), c.left) << c.x;
        EXPECT_EQ(right->activeSelf(), c.right) << c.x;
    }
}

// The place is applied when the object is enabled, hence the off and on around each change. With
// index 1, counting from the end starts at one and gives the last place, while counting from the
// front starts at zero and gives the second.
TEST_F(SmallScenePieces, SiblingPutsItsObjectAtItsPlace) {
    auto* parent = SceneObject::Create("Parent");
    for (int i = 0; i < 4; ++i) SceneObject::Create("c", parent->transform());
    auto* mover = parent->transform()->children()[0]->sceneObject();
    mover->SetActive(false);
    auto* s = mover->AddComponent<Sibling>();
    s->index = 1;
    mover->SetActive(true);
    EXPECT_EQ(parent->transform()->children().back(), mover->transform());
    mover->SetActive(false);
    s->fromLast = false;
    mover->SetActive(true);
    EXPECT_EQ(parent->transform()->children()[1], mover->transform());
}

// The first step records 800 by 600 without telling the listener; the new size is told once the
// one-second interval has passed, which 1.2 seconds cover.
TEST_F(SmallScenePieces, TheResolutionWatcherTellsAChangeAtItsNextCheckOnly) {
    engine::Application::SetScreen(800, 600, 96);
    auto* watcher = SceneObject::Create("Watch")->AddComponent<ResolutionObserver>();
    watcher->_checkInterval = 1;
    std::vector<glm::vec2> told;
    auto listener = QXListener<glm::vec2>(watcher, [&](glm::vec2 s) { told.push_back(s); });
    ResolutionObserver::_OnResolutionChange += listener;
    h.Step();
    EXPECT_EQ(watcher->_currentSize, glm::vec2(800, 600));
    engine::Application::SetScreen(1024, 768, 96);
    h.StepSeconds(1.2f);
    // The event is static and outlives the test, while the lambda refers to the local vector; left
    // registered, a later change would write to a dead object.
    ResolutionObserver::_OnResolutionChange -= listener;
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], glm::vec2(1024, 768));
    // The size is set through a static call, so the test does not leave its own 1024 by 768
    // behind.
    engine::Application::SetScreen(1280, 720, 0);
}

// Half the view's height at distance 10 with a 90 degree field is 10, doubled by _multiply to 20;
// the width follows the 1600 by 800 screen, twice the height.
TEST_F(SmallScenePieces, TheBackdropSpriteFillsTheViewAtItsDistance) {
    engine::Application::SetScreen(1600, 800, 96);
    auto* cam = SceneObject::Create("Cam")->AddComponent<engine::Camera>();
    cam->fieldOfView = 90;
    auto* sprite = SceneObject::Create("Back", cam->transform())->AddComponent<engine::SpriteRenderer>();
    sprite->transform()->setLocalPosition({0, 0, -10});
    auto* o = SceneObject::Create("Fit");
    // Inactive until the fields are set, because the fit is made on enabling and needs camera and
    // sprite by then.
    o->SetActive(false);
    auto* fit = o->AddComponent<SpriteFitToCam>();
    fit->_cam = cam;
    fit->_sprite = sprite;
    fit->_multiply = 2;
    o->SetActive(true);
    EXPECT_NEAR(sprite->size.y, 20.0f, 1e-4f);  // 10 x tan(45) x 2
    EXPECT_NEAR(sprite->size.x, 40.0f, 1e-4f);
    engine::Application::SetScreen(1280, 720, 0);
}

TEST_F(SmallScenePieces, TogglesDebugAndDisableHooksDoTheirOneThing) {
    engine::LogCapture log;
    auto* target = SceneObject::Create("Target");
    auto* b = SceneObject::Create("Button");
    b->AddComponent<engine::Button>();
    b->AddComponent<OnButtonToggleObject>()->_target = target;
    b->GetComponent<OnButtonToggleObject>()->ButtonAct();
    EXPECT_FALSE(target->activeSelf());
    b->GetComponent<OnButtonToggleObject>()->ButtonAct();
    EXPECT_TRUE(target->activeSelf());

    auto* dbg = SceneObject::Create("Debug");
    // The code must be in place before enabling, which is when it is logged.
    dbg->SetActive(false);
    dbg->AddComponent<OnButtonDebug>()->code = "code-7";
    dbg->AddComponent<bTest>();
    dbg->SetActive(true);
    EXPECT_TRUE(log.Contains("code-7"));
    engine::EventSystem::SetSelectedGameObject(dbg);
    EXPECT_TRUE(log.Contains("aaa--"));
    // Emptied first, or Contains would still find the line from the first selection.
    log.Clear();
    engine::EventSystem::SetSelectedGameObject(dbg);  // already selected: no second notice
    EXPECT_FALSE(log.Contains("aaa--"));

    auto* linked = SceneObject::Create("Linked");
    auto* holder = SceneObject::Create("Holder");
    // The null entry stands beside a live one to show that disabling the holder passes over it.
    holder->AddComponent<DisableLink>()->_target = {linked, nullptr};
    holder->AddComponent<DisableDebug>();
    holder->SetActive(false);
    EXPECT_FALSE(linked->activeSelf());
    EXPECT_TRUE(log.Contains("disable!"));

    auto* label = SceneObject::Create("Label")->AddComponent<engine::Text>();
    auto* anim = SceneObject::Create("Anim")->AddComponent<AnimOption>();
    anim->targetText = label;
    anim->SetText("Level up");
    EXPECT_EQ(label->text, "Level up");
    anim->DisableObj();
    EXPECT_FALSE(anim->sceneObject()->activeSelf());
}

// Counts once before its first wait and once a frame after that, without end. It writes through a
// pointer to a test's local, so it must be stopped before that local goes.
engine::Routine Ticks(int* count) {
    for (;;) {
        ++*count;
        co_await engine::NextFrame();
    }
}
// co_return makes this a coroutine although it waits for nothing; it ends within its first run.
engine::Routine Once(int* count) {
    ++*count;
    co_return;
}

TEST_F(SmallScenePieces, TheRoutineRunnerListsWhatItRunsAndStopsOnRequest) {
    int ticks = 0, once = 0;
    auto handle = RoutineRunner::StartExtraRoutine(Ticks(&ticks));
    RoutineRunner::StartExtraRoutine(Once(&once));
    RoutineRunner* runner = RoutineRunner::Instance();
    EXPECT_EQ(runner->sceneObject()->name(), "[RoutineRunner]");
    EXPECT_EQ(runner->routineList.size(), 2u);
    h.Step(3);
    EXPECT_GE(ticks, 3);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(runner->routineList.size(), 2u);  // a finished routine keeps its entry
    RoutineRunner::StopExtraRoutine(handle);
    const int stoppedAt = ticks;
    h.Step(3);
    EXPECT_EQ(ticks, stoppedAt);
    ASSERT_EQ(runner->routineList.size(), 1u);
    // Entries are names, so the one left is checked not to be the stopped routine's.
    EXPECT_NE(runner->routineList[0], RoutineRunner::NameOf(handle));
}

TEST_F(SmallScenePieces, ParticlesAreDrawnToTheTargetAndEndThere) {
    auto* target = SceneObject::Create("Gauge");
    target->transform()->setPosition({10, 0, 0});
    auto* sys = SceneObject::Create("Exp")->AddComponent<engine::ParticleSystem>();
    std::vector<engine::Particle> ps(2);
    ps[0].position = {0, 0, 0};
    ps[0].startLifetime = ps[0].remainingLifetime = 100;
    ps[1].position = {9.5f, 0, 0};
    ps[1].startLifetime = ps[1].remainingLifetime = 100;
    sys->SetParticles(ps, 2);
    auto* pull = SceneObject::Create("Pull")->AddComponent<ParticleToPos>();
    pull->_target = target->transform();
    pull->_partSys = sys;
    pull->_lerpSpeed = 60;  // one unit a frame at 60 frames a second
    pull->_minDist = 0.25f;
    // Called directly with one frame's time, so no frame is stepped in between. The first particle
    // moves from 0 to 1 and is still 9 away. The second starts 0.5 away, above _minDist, and is
    // ended because the move puts it on the target. Ending means a lifetime cut to 0.01, not
    // removal, so GetParticles still returns 2.
    pull->OnUpdate(1.0f / 60.0f, 0, 0, 0);
    std::vector<engine::Particle> now;
    ASSERT_EQ(sys->GetParticles(now), 2);
    EXPECT_NEAR(now[0].position.x, 1.0f, 1e-4f);
    EXPECT_EQ(now[0].remainingLifetime, 100);
    EXPECT_NEAR(now[1].position.x, 10.0f, 1e-4f);  // closer than a step: lands on the target
    EXPECT_EQ(now[1].remainingLifetime, 0.01f);
}

TEST_F(SmallScenePieces, BakedLightCoordinatesGoBackForTheChosenMap) {
    auto* r = SceneObject::Create("Rock")->AddComponent<engine::MeshRenderer>();
    auto* o = SceneObject::Create("Cache");
    o->SetActive(false);
    auto* cache = o->AddComponent<LightmapCoodiCache>();
    cache->applyOnEnable = true;
    // Enabling applies the list for map 0 and passes over the entry without a renderer.
    cache->lightmapRenderInfo = {{r, {0.5f, 0.5f, 0.25f, 0}}, {nullptr, {}}};
    o->SetActive(true);
    EXPECT_EQ(r->lightmapIndex, 0);
    EXPECT_EQ(r->lightmapScaleOffset, glm::vec4(0.5f, 0.5f, 0.25f, 0));
    cache->ApplyLightMapInfo(3);
    EXPECT_EQ(r->lightmapIndex, 3);
    // Grabbing replaces the list: the entries set by hand are gone, and Cache has no renderer or
    // child of its own.
    cache->GrabLightmapRenderInfo();
    EXPECT_TRUE(cache->lightmapRenderInfo.empty());
}

}  // namespace
