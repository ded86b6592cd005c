// The curve animators: positions, scales and alphas along their curves on the
// scaled or real clock, random and shifted starts, speed changes, the spin, and
// the timed members that act strictly after their deadline, and the colour
// members: label cycles, waves along a row, material colours, the text match.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/Gradient.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StartupHooks.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/testing/Harness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/AnimationCurveExtension.h"
#include "framework/CanvasAlphaUpdatable.h"
#include "framework/CurveClock.h"
#include "framework/ImageColorUpdatable.h"
#include "framework/ImageColorWaveUpdate.h"
#include "framework/LocalPosRandTimescaleUpdatable.h"
#include "framework/LocalPosUpdatable.h"
#include "framework/LocalScaleUpdatable.h"
#include "framework/MatColorsAnimation.h"
#include "framework/RichTextColorUpdatable.h"
#include "framework/RichTextMatch.h"
#include "framework/RichTextMeshColorUpdatable.h"
#include "framework/RichTextUIColorUpdatable.h"
#include "framework/SiblingUpdatable.h"
#include "framework/SpinUpdatable.h"
#include "framework/SpriteColorUpdatable.h"
#include "framework/SpriteColorWaveUpdate.h"
#include "framework/TextColorUpdatable.h"
#include "framework/TextMeshColorUpdatable.h"
#include "framework/TimeToCloseUpdatable.h"
#include "framework/TimeToDestroyUpdatable.h"
#include "framework/TimeToEnableUpdatable.h"
#include "framework/UpdatableManager.h"
#include "framework/ui/MenuImmediatly.h"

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

// A menu that counts the closes asked of it.
class CountingMenu : public MenuImmediatly<CountingMenu> {
public:
    static constexpr std::string_view ClassName = "FwTest.CountingMenu";
    int closes = 0;
    bool Close() override {
        ++closes;
        return MenuImmediatly<CountingMenu>::Close();
    }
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

public:
    template <class T>
    T* AddFor(const char* name) {
        T* m = Add<T>(name);
        m->target = m->sceneObject()->template AddComponent<typename T::TargetType>();
        return m;
    }
    void EnableFor(engine::Component* c) { Enable(c); }

protected:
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

// Every label colour member: the gradient at the fractional part of
// elapsed x timeScale, whatever the curve says.
template <class T>
engine::Color LabelColourAfter(CurveAnimators* f, engine::testing::Harness& h, int frames, float timeScale) {
    auto* m = f->template AddFor<T>("label");
    m->gradient = engine::Gradient::Between(engine::Color::Black(), engine::Color::White());
    m->animCurve = engine::AnimationCurve::Constant(0, 1, 0.9f);  // not used
    m->timeScale = timeScale;
    f->EnableFor(m);
    h.Step(frames);
    return m->target->color;
}

TEST_F(CurveAnimators, LabelColoursCycleThroughTheGradient) {
    using Fn = engine::Color (*)(CurveAnimators*, engine::testing::Harness&, int, float);
    const struct {
        const char* member;
        Fn run;
    } members[] = {
        {"TextColorUpdatable", &LabelColourAfter<TextColorUpdatable>},
        {"TextMeshColorUpdatable", &LabelColourAfter<TextMeshColorUpdatable>},
        {"RichTextColorUpdatable", &LabelColourAfter<RichTextColorUpdatable>},
        {"RichTextUIColorUpdatable", &LabelColourAfter<RichTextUIColorUpdatable>},
        {"RichTextMeshColorUpdatable", &LabelColourAfter<RichTextMeshColorUpdatable>},
    };
    const struct {
        int frames;
        float timeScale;
        float grey;
    } rows[] = {
        {5, 1, 0.25f},  // 1.25 s: a quarter into the second cycle
        {3, 2, 0.5f},   // 1.5 units: half way through the second cycle
        {4, 1, 0},      // exactly one cycle: back at the start
        {1, -1, 0},     // negative time holds the gradient's start
    };
    for (auto m : members)
        for (auto r : rows) {
            SCOPED_TRACE(std::string(m.member) + " after " + std::to_string(r.frames) + " frames");
            engine::Color c = m.run(this, h, r.frames, r.timeScale);
            EXPECT_NEAR(c.r, r.grey, 1e-4f);
            EXPECT_FLOAT_EQ(c.a, 1);
        }
}

// The image and sprite members read the gradient at the curve's value: the
// image wraps it into the gradient and shows its first colour at once, the
// sprite holds the gradient's end past 1 and waits for the first frame.
TEST_F(CurveAnimators, ImageAndSpriteColoursFollowTheirCurve) {
    auto* image = AddFor<ImageColorUpdatable>("image");
    auto* sprite = AddFor<SpriteColorUpdatable>("sprite");
    const engine::Color red{1, 0, 0, 1};
    image->target->color = red;
    sprite->target->color = red;
    image->animCurve = engine::AnimationCurve::Linear(0, 0, 1, 1.5f);
    sprite->animCurve = image->animCurve;
    image->gradient = engine::Gradient::Between(engine::Color::Black(), engine::Color::White());
    sprite->gradient = image->gradient;
    Enable(image);
    Enable(sprite);
    EXPECT_NEAR(image->target->color.r, 0, 1e-4f);
    EXPECT_FLOAT_EQ(sprite->target->color.g, 0) << "still red before the first frame";
    const struct {
        int frames;  // quarter seconds since the last row
        float image, sprite;
    } rows[] = {{2, 0.75f, 0.75f}, {2, 0.5f, 1}};
    for (auto r : rows) {
        h.Step(r.frames);
        EXPECT_NEAR(image->target->color.g, r.image, 1e-4f);
        EXPECT_NEAR(sprite->target->color.g, r.sprite, 1e-4f);
    }
}

TEST_F(CurveAnimators, ALabelColourWithoutALabelLogsOnceAndRuns) {
    auto* m = Add<TextMeshColorUpdatable>("bare");
    Enable(m);
    h.Step(2);
    m->sceneObject()->SetActive(false);
    Enable(m);
    h.Step();
    EXPECT_EQ(h.log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(h.log.Contains("'bare'"));
    EXPECT_FALSE(m->target);
}

TEST_F(CurveAnimators, ColourWavesRunAlongTheRow) {
    // curve(x) = x, so target i shows frac(0.1 i + (e + 0.1 i) x timeScale).
    const struct {
        float timeScale;
        float grey[3];
    } rows[] = {
        {1, {0.25f, 0.45f, 0.65f}}, {2, {0.5f, 0.8f, 0.1f}},  // the third has wrapped past the gradient's end
    };
    for (auto r : rows) {
        SCOPED_TRACE(r.timeScale);
        auto* images = Add<ImageColorWaveUpdate>("images");
        auto* sprites = Add<SpriteColorWaveUpdate>("sprites");
        for (int i = 0; i < 3; ++i) {
            images->targets.push_back(engine::SceneObject::Create("i")->AddComponent<engine::Image>());
            sprites->targets.push_back(
                engine::SceneObject::Create("s")->AddComponent<engine::SpriteRenderer>());
        }
        images->targets.insert(images->targets.begin() + 1, nullptr);  // a hole is skipped, not counted twice
        sprites->targets.push_back(nullptr);
        auto setUp = [&](auto* wave) {
            wave->animCurve = engine::AnimationCurve::Linear(0, 0, 10, 10);
            wave->gradient = engine::Gradient::Between(engine::Color::Black(), engine::Color::White());
            wave->timeScale = r.timeScale;
            Enable(wave);
        };
        setUp(images);
        setUp(sprites);
        h.Step();
        // The hole sits at index 1, so the images after it are one step further on.
        const float imageGrey[3] = {r.grey[0], r.grey[2],
                                    CurveClock::Frac(0.3f + (0.25f + 0.3f) * r.timeScale)};
        const int imageIndex[3] = {0, 2, 3};
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(sprites->targets[i]->color.r, r.grey[i], 1e-4f) << "sprite " << i;
            EXPECT_NEAR(images->targets[imageIndex[i]]->color.r, imageGrey[i], 1e-4f) << "image " << i;
        }
    }
}

TEST_F(CurveAnimators, MaterialColoursEachFollowTheirOwnGradient) {
    auto* m = Add<MatColorsAnimation>("glow");
    m->mat = std::make_shared<engine::Material>();
    m->colors = {
        {"_Color", engine::Gradient::Between(engine::Color::Black(), engine::Color::White())},
        {"_EmissionColor", engine::Gradient::Between(engine::Color::White(), engine::Color::Black())}};
    m->timeScale = 0.5f;
    Enable(m);
    h.Step(3);
    // Scaled time since start, not since enable: frac(0.5 x now).
    float at = CurveClock::Frac(0.5f * engine::Time::time());
    EXPECT_NEAR(m->mat->GetColor("_Color").r, at, 1e-4f);
    EXPECT_NEAR(m->mat->GetColor("_EmissionColor").r, 1 - at, 1e-4f);

    auto* bare = Add<MatColorsAnimation>("no material");
    bare->colors = m->colors;
    Enable(bare);
    h.Step();
    EXPECT_TRUE(h.log.Contains("'no material'"));
}

TEST_F(CurveAnimators, TextMatchCopiesChangesWithinThePassAndOnlyThen) {
    auto* m = Add<RichTextMatch>("match");
    m->_srcText = engine::SceneObject::Create("src")->AddComponent<engine::Text>();
    m->_srcText->text = "<color=red>3</color>";
    for (int i = 0; i < 2; ++i)
        m->_targetTexts.push_back(engine::SceneObject::Create("t")->AddComponent<engine::Text>());
    m->_targetTexts.push_back(nullptr);
    Enable(m);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(m->_targetTexts[i]->text, "<color=red>3</color>");
    // Unchanged source: a target's own text is left alone.
    m->_targetTexts[0]->text = "own";
    h.Step();
    EXPECT_EQ(m->_targetTexts[0]->text, "own");
    m->_srcText->text = "4";
    h.Step();
    EXPECT_EQ(m->_targetTexts[0]->text, "4");
    EXPECT_EQ(m->_targetTexts[1]->text, "4");

    auto* bare = Add<RichTextMatch>("no source");
    Enable(bare);
    h.Step();
    EXPECT_TRUE(h.log.Contains("'no source'"));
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

TEST_F(CurveAnimators, TimedCloseActsStrictlyAfterEachOpeningAndOnce) {
    auto* obj = engine::SceneObject::Create("tip");
    obj->SetActive(false);
    auto* menu = obj->AddComponent<CountingMenu>();
    menu->menuLifeType = MenuLifeType::CanvasLive;  // stays active when closed, so it keeps getting frames
    auto* m = obj->AddComponent<TimeToCloseUpdatable>();
    m->closeWithMenuManager = false;
    m->destroyTime = 0.5f;
    obj->SetActive(true);
    h.Step(3);  // active but never opened: nothing to close
    EXPECT_EQ(menu->closes, 0);
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        ASSERT_TRUE(menu->Open());
        h.Step(2);  // at the deadline, not past it
        EXPECT_EQ(menu->_MenuLifeStep(), MenuLifeStep::Live);
        h.Step();
        EXPECT_EQ(menu->_MenuLifeStep(), MenuLifeStep::Dead);
        h.Step(4);
        EXPECT_EQ(menu->closes, opening + 1);
    }
}

TEST_F(CurveAnimators, TimedCloseWithNothingToCloseLogsOnce) {
    const struct {
        const char* name;
        bool withManager;
        const char* line;
    } cases[] = {
        {"by manager", true, "found no menu manager"},  // this scene has none
        {"by menu", false, "has no menu to close"},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        h.log.Clear();
        auto* m = Add<TimeToCloseUpdatable>(c.name);
        m->closeWithMenuManager = c.withManager;
        Enable(m);
        m->OnMenuOpening();
        h.Step(4);
        EXPECT_EQ(h.log.Count(engine::LogLevel::Warning), 1);
        EXPECT_TRUE(h.log.Contains(c.line));
        EXPECT_TRUE(m->isClosed);
    }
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
ENGINE_REFLECT(fwtest::CountingMenu) {
    type.BaseType<QXPackage::Menu>();
}
