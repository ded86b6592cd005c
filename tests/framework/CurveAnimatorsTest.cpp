// The curve animators: positions, scales and alphas along their curves on the
// scaled or real clock, random and shifted starts, speed changes, the spin, and
// the timed members that act strictly after their deadline.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/Gradient.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StartupHooks.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/Harness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/AnimationCurveExtension.h"
#include "framework/CanvasAlphaUpdatable.h"
#include "framework/CurveClock.h"
#include "framework/LocalPosRandTimescaleUpdatable.h"
#include "framework/LocalPosUpdatable.h"
#include "framework/LocalScaleUpdatable.h"
#include "framework/SiblingUpdatable.h"
#include "framework/SpinUpdatable.h"
#include "framework/TextColorUpdatable.h"
#include "framework/TimeToDestroyUpdatable.h"
#include "framework/TimeToEnableUpdatable.h"
#include "framework/UpdatableManager.h"

namespace fwtest {
namespace {

using namespace QXPackage;

// Runs a callback from the update loop once, on its first pass.
class OnFirstPass : public UpdatableBehaviour {
public:
    static constexpr std::string_view ClassName = "FwTest.OnFirstPass";
    std::function<void()> action;
    void OnUpdate(float, float, float, float) override {
        if (action) std::exchange(action, nullptr)();
    }
    void OnFixedUpdate(float, float, float, float) override {}
    void OnLateUpdate(float, float, float, float) override {}
};

// Frames of a quarter second, so that clock values stay exact.
class CurveAnimators : public ::testing::Test {
protected:
    CurveAnimators() {
        UpdatableManager::isQuit = false;
        engine::Time::setTimeScale(1);
    }
    ~CurveAnimators() override { engine::Time::setTimeScale(1); }

    template <class T>
    T* Add(const char* name) {
        auto* obj = engine::SceneObject::Create(name);
        obj->SetActive(false);
        auto* c = obj->AddComponent<T>();
        return c;
    }
    static void Enable(engine::Component* c) { c->sceneObject()->SetActive(true); }

    engine::testing::Harness h{0.25f};
};

TEST_F(CurveAnimators, UnitBobGoesDownAndBackEveryTwoSeconds) {
    auto* bob = Add<LocalPosUpdatable>("model");
    bob->transform()->setLocalPosition({1, 2, 3});
    bob->SetIniPositionSelf();
    bob->PresetCurve0();
    bob->position1 = {0, 0, -0.3f};
    bob->timeScale = 0.5f;
    Enable(bob);
    const struct {
        int frames;  // quarter seconds since the last row
        float z;
    } rows[] = {{2, 3 - 0.15f}, {2, 3 - 0.3f}, {4, 3}, {4, 3 - 0.3f}};
    for (auto r : rows) {
        h.Step(r.frames);
        EXPECT_NEAR(bob->transform()->localPosition().z, r.z, 1e-5f);
        EXPECT_FLOAT_EQ(bob->transform()->localPosition().x, 1);
    }
}

TEST_F(CurveAnimators, RealtimeMembersStartAtZeroAndRunThroughAPause) {
    h.Step(400);  // 100 seconds
    auto* scaled = Add<LocalPosUpdatable>("scaled");
    auto* real = Add<LocalPosUpdatable>("real");
    real->isRealtime = true;
    for (auto* m : {scaled, real}) {
        m->animCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
        m->position1 = {1, 0, 0};
        Enable(m);
    }
    h.Step();
    EXPECT_NEAR(scaled->transform()->localPosition().x, 0.25f, 1e-4f);
    EXPECT_NEAR(real->transform()->localPosition().x, 0.25f, 1e-4f);
    engine::Time::setTimeScale(0);
    h.Step();
    EXPECT_NEAR(scaled->transform()->localPosition().x, 0.25f, 1e-4f);
    EXPECT_NEAR(real->transform()->localPosition().x, 0.5f, 1e-4f);
}

TEST_F(CurveAnimators, ChangeSpeedJumpsTheEvaluationTime) {
    auto* m = Add<LocalPosUpdatable>("m");
    m->animCurve = engine::AnimationCurve::Linear(0, 0, 10, 1);
    m->position1 = {10, 0, 0};
    Enable(m);
    h.Step(4);
    EXPECT_NEAR(m->transform()->localPosition().x, 1, 1e-4f);
    m->ChangeSpeed(2);
    h.Step();
    EXPECT_NEAR(m->transform()->localPosition().x, 2.5f, 1e-4f);
    m->ShiftStartTime(1);
    h.Step();
    EXPECT_NEAR(m->transform()->localPosition().x, 2 * (1 + 1.5f), 1e-4f);
}

TEST_F(CurveAnimators, RandomStartsBeginInsideTheCycle) {
    auto* m = Add<LocalPosRandTimescaleUpdatable>("m");
    m->PresetCurve0();
    m->position1 = {0, 1, 0};
    m->isRandomStart = true;
    m->timeScaleRange = {2, 3};
    m->transform()->setLocalPosition({0, 7, 0});
    Enable(m);
    // The speed is drawn at once and the position for curve time 0 is shown.
    EXPECT_GE(m->timeScale, 2);
    EXPECT_LE(m->timeScale, 3);
    EXPECT_FLOAT_EQ(m->transform()->localPosition().y, 0);
    float now = engine::Time::time();
    EXPECT_LE(m->startTime, now);
    EXPECT_GE(m->startTime, now - 1);
}

// A game booted after others in the same process draws the same random starts as
// the first one did, however many the earlier games drew.
TEST_F(CurveAnimators, EveryBootedGameDrawsTheSameRandomStarts) {
    auto draws = [] {
        engine::StartupHooks::Boot("");
        std::vector<float> out;
        for (int i = 0; i < 4; ++i) out.push_back(CurveClock::RandomUpTo(10));
        return out;
    };
    const std::vector<float> first = draws();
    for (int i = 0; i < 7; ++i) CurveClock::RandomUpTo(1);
    EXPECT_EQ(draws(), first);
}

TEST_F(CurveAnimators, ScaleClampsTheCurveAndAlphaDoesNot) {
    auto* scale = Add<LocalScaleUpdatable>("scale");
    scale->animCurve = engine::AnimationCurve::Constant(0, 1, 1.4f);
    scale->scale1 = {2, 2, 2};
    scale->initScale = {1, 3, 1};
    auto* alpha = Add<CanvasAlphaUpdatable>("alpha");
    alpha->target = alpha->sceneObject()->AddComponent<engine::CanvasGroup>();
    alpha->animCurve = engine::AnimationCurve::Constant(0, 1, 1.4f);
    Enable(scale);
    // The scale shows at once, before the first frame.
    EXPECT_EQ(scale->transform()->localScale(), glm::vec3(2, 6, 2));
    Enable(alpha);
    h.Step();
    EXPECT_FLOAT_EQ(alpha->target->alpha, 1.4f);
}

TEST_F(CurveAnimators, TextColourCyclesThroughTheGradient) {
    auto* m = Add<TextColorUpdatable>("label");
    m->target = m->sceneObject()->AddComponent<engine::Text>();
    m->gradient = engine::Gradient::Between(engine::Color::Black(), engine::Color::White());
    Enable(m);
    h.Step(5);  // 1.25 s: a quarter into the second cycle
    EXPECT_NEAR(m->target->color.r, 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(m->target->color.a, 1);
}

TEST_F(CurveAnimators, SpinTurnsByTurnsPerSecond) {
    auto* m = Add<SpinUpdatable>("planet");
    m->speed = {0, 0.25f, 0};
    Enable(m);
    h.Step(4);
    EXPECT_NEAR(m->transform()->localEulerAngles().y, 90, 0.05f);
}

TEST_F(CurveAnimators, TimedMembersActStrictlyAfterTheirDeadline) {
    struct Case {
        const char* name;
        bool pooled;
    };
    for (Case c : {Case{"destroyed", false}, Case{"pooled", true}}) {
        SCOPED_TRACE(c.name);
        engine::Ref<engine::SceneObject> timed;
        auto* starter = Add<OnFirstPass>("starter");
        starter->action = [&] {
            auto* m = engine::SceneObject::Create("effect")->AddComponent<TimeToDestroyUpdatable>();
            m->isPoolMG = c.pooled;
            timed = m->sceneObject();
        };
        Enable(starter);
        h.Step();  // enabled and first called in this frame: its deadline is now
        ASSERT_TRUE(timed);
        EXPECT_TRUE(timed->activeSelf());
        h.Step();
        if (c.pooled) {
            ASSERT_TRUE(timed);
            EXPECT_FALSE(timed->activeSelf());
        } else {
            EXPECT_FALSE(timed);
        }
    }
    auto* shown = engine::SceneObject::Create("shown");
    auto* enabler = Add<TimeToEnableUpdatable>("enabler");
    enabler->_target = {shown};
    enabler->_disableStart = true;
    enabler->enableTime = 0.5f;
    Enable(enabler);
    EXPECT_FALSE(shown->activeSelf());
    h.Step(2);
    EXPECT_FALSE(shown->activeSelf());
    h.Step();
    EXPECT_TRUE(shown->activeSelf());
}

TEST_F(CurveAnimators, SiblingFromLastStaysLast) {
    auto* parent = engine::SceneObject::Create("parent");
    auto* m = Add<SiblingUpdatable>("badge");
    m->transform()->SetParent(parent->transform());
    m->index = 1;
    engine::SceneObject::Create("a", parent->transform());
    Enable(m);
    EXPECT_EQ(m->transform()->GetSiblingIndex(), 1);
    engine::SceneObject::Create("b", parent->transform());
    h.Step();
    EXPECT_EQ(m->transform()->GetSiblingIndex(), 2);
}

}  // namespace
}  // namespace fwtest

ENGINE_REFLECT(fwtest::OnFirstPass) {}
