// The menu kinds' life steps: which opens and closes each kind refuses, what the
// handlers of the menu's own object hear and in which order, what each life
// type leaves of the object, the animator kind's ignored ends and the tween
// kind's choice of the targets that end a transition.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../FrameworkWorld.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/IMenuEventHandler.h"
#include "framework/ui/MenuImmediatly.h"
#include "framework/ui/MenuSmoothly.h"
#include "framework/ui/MenuWithAnimator.h"
#include "framework/ui/MenuWithTween.h"

namespace fwtest {
namespace {

using namespace QXPackage;

// Sits on the menu's own object and writes down each notice it hears. The log belongs to the test
// and must be set before the menu sends anything, as the handlers use it unchecked.
class Recorder : public engine::Behaviour, public IMenuEventHandler {
public:
    std::vector<std::string>* log = nullptr;
    void OnMenuOpening() override { log->push_back("opening"); }
    void OnMenuLive() override { log->push_back("live"); }
    void OnMenuStateChange() override { log->push_back("state"); }
    void OnMenuClosing() override { log->push_back("closing"); }
};

// Adds nothing to its base, so a transition has no end of its own: the tests call the ending steps
// by hand and can hold the menu in Opening or Closing.
class SmoothMenu : public MenuSmoothly<SmoothMenu> {};

template <class M>
M* MakeMenu(const std::string& name, std::vector<std::string>* log = nullptr) {
    auto* o = engine::SceneObject::Create(name);
    // Without a log there is no recorder, so a menu that nobody listens to never meets an unset
    // log.
    if (log) o->AddComponent<Recorder>()->log = log;
    return o->AddComponent<M>();
}

MenuWithTweenCommon* MakeTweenMenu(const std::string& name, std::vector<TweenTarget> targets) {
    auto* o = engine::SceneObject::Create(name);
    // The targets are known before the creation hook, as they are in a template.
    o->SetActive(false);
    auto* m = o->AddComponent<MenuWithTweenCommon>();
    m->menuTarget = std::move(targets);
    o->SetActive(true);
    return m;
}

// Sets the three times alone; the states, eases and the object to move keep their defaults until a
// test fills them in.
TweenTarget Timed(float delay, float open, float close) {
    TweenTarget t;
    t.delay = delay;
    t.openiningTime = open;
    t.closingTime = close;
    return t;
}

// Puts a menu into a step through its own calls.
void Drive(Menu* m, MenuLifeStep step) {
    // A new menu is already Dead. The later steps are reached through the earlier ones, so Closing
    // means Opening, Live and Closing in turn.
    if (step == MenuLifeStep::Dead) return;
    m->Opening();
    if (step == MenuLifeStep::Opening) return;
    m->Live();
    if (step == MenuLifeStep::Live) return;
    m->Closing();
}

// Opening is allowed from Dead and Closing, closing from Opening and Live. A menu can thus turn
// round in the middle of a transition, but cannot be told twice to go the same way.
TEST(MenuKinds, OpenAndCloseRefuseByStep) {
    FrameworkWorld world;
    struct Case {
        MenuLifeStep step;
        bool open;
        bool close;
    } cases[] = {
        {MenuLifeStep::Dead, true, false},
        {MenuLifeStep::Opening, false, true},
        {MenuLifeStep::Live, false, true},
        {MenuLifeStep::Closing, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.step));
        std::vector<std::string> heard;
        auto* m = MakeMenu<SmoothMenu>("m", &heard);
        Drive(m, c.step);
        // Forgets the notices that driving the menu into its step has just caused.
        heard.clear();
        // The base test alone changes nothing and tells nobody.
        EXPECT_EQ(m->Menu::Open(), c.open);
        // The qualified call goes past the overrides to the base. That Menu::Open() has just said
        // yes does not change this answer, because the base test leaves the step alone.
        EXPECT_EQ(m->Menu::Close(), c.close);
        EXPECT_EQ(m->_MenuLifeStep(), c.step);
        EXPECT_TRUE(heard.empty());
        // The kinds refuse exactly where the base test does.
        EXPECT_EQ(m->Open(), c.open);
        // A fresh menu is needed, as the Open() above may have moved the first one on: a Dead menu
        // is no longer Dead after it and would accept the close.
        Drive(m = MakeMenu<SmoothMenu>("m2"), c.step);
        EXPECT_EQ(m->Close(), c.close);
    }
}

TEST(MenuKinds, AnImmediateMenuGoesLiveAndDeadInsideOneCall) {
    FrameworkWorld world;
    std::vector<std::string> heard;
    auto* m = MakeMenu<MenuImmediatlyCommon>("m", &heard);
    // No step of the world runs between this call and the checks, so both notices must come from
    // inside Open().
    ASSERT_TRUE(m->Open());
    EXPECT_EQ(m->_MenuLifeStep(), MenuLifeStep::Live);
    EXPECT_EQ(heard, (std::vector<std::string>{"opening", "live"}));
    EXPECT_FALSE(m->Open());  // Live refuses; nobody hears it
    EXPECT_EQ(heard.size(), 2u);
    ASSERT_TRUE(m->Close());
    EXPECT_EQ(m->_MenuLifeStep(), MenuLifeStep::Dead);
    EXPECT_FALSE(m->sceneObject()->activeSelf());
    // No notice of death.
    EXPECT_EQ(heard, (std::vector<std::string>{"opening", "live", "closing"}));
    EXPECT_FALSE(m->Close());
}

TEST(MenuKinds, StateChangesStoreOnlyTheNumber) {
    FrameworkWorld world;
    std::vector<std::string> heard;
    auto* m = MakeMenu<MenuImmediatlyCommon>("m", &heard);
    m->StateChange(4);
    // A state given as text is announced like a number but leaves the stored number at 4.
    m->StateChange(std::string("other"));
    EXPECT_EQ(m->_menuState(), 4);
    EXPECT_EQ(heard, (std::vector<std::string>{"state", "state"}));
}

TEST(MenuKinds, LifeTypesLeaveTheObjectAsTheyPromise) {
    FrameworkWorld world;
    // CanvasLive: the object stays active, the canvas goes off.
    auto* canvasLive = MakeMenu<MenuImmediatlyCommon>("canvasLive");
    // The canvas is added after the menu and is still the one that the close switches off.
    auto* canvas = canvasLive->sceneObject()->AddComponent<engine::Canvas>();
    canvasLive->menuLifeType = MenuLifeType::CanvasLive;
    canvasLive->Open();
    canvasLive->Close();
    EXPECT_TRUE(canvasLive->sceneObject()->activeSelf());
    EXPECT_FALSE(canvas->enabled());
    // Opening has to switch the canvas back on, since the object was active all the time and its
    // activation cannot do it.
    canvasLive->Open();
    EXPECT_TRUE(canvas->enabled());

    // Instant: Disable() only deactivates; Dead() destroys.
    auto* instant = MakeMenu<MenuImmediatlyCommon>("instant");
    instant->menuLifeType = MenuLifeType::Instant;
    instant->Open();
    // Called while the menu is Live: the step goes straight to Dead without a close.
    instant->Disable();
    // Gives a pending destruction the chance to happen, so that finding the menu alive afterwards
    // proves something.
    world.h.Step();
    engine::Ref<MenuImmediatlyCommon> kept(instant);
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->sceneObject()->activeSelf());
    EXPECT_EQ(kept->_MenuLifeStep(), MenuLifeStep::Dead);
    kept->Open();
    // An immediate menu runs through Dead() inside Close(), and with the Instant type the object
    // is gone after the next step.
    kept->Close();
    world.h.Step();
    EXPECT_FALSE(kept);
}

TEST(MenuKinds, AnAnimatorMenuIgnoresEndsOutOfStep) {
    FrameworkWorld world;
    auto* o = engine::SceneObject::Create("anim");
    auto* animator = o->AddComponent<engine::Animator>();
    animator->parameters.push_back({"exitTrigger", engine::AnimatorParameterType::Trigger});
    auto* m = o->AddComponent<MenuWithAnimatorCommon>();
    // The animator rests while the menu is Live and has to be switched on again for the closing.
    m->disableAnimOnLive = true;
    // Unlike the immediate kind, the menu stays in Opening until something outside calls Live().
    ASSERT_TRUE(m->Open());
    EXPECT_EQ(m->_MenuLifeStep(), MenuLifeStep::Opening);
    EXPECT_TRUE(animator->enabled());
    m->Dead();  // not Closing: ignored
    EXPECT_EQ(m->_MenuLifeStep(), MenuLifeStep::Opening);
    m->Live();
    EXPECT_EQ(m->_MenuLifeStep(), MenuLifeStep::Live);
    EXPECT_FALSE(animator->enabled());
    ASSERT_TRUE(m->Close());
    EXPECT_TRUE(animator->enabled());
    m->Live();  // Closing: ignored
    EXPECT_EQ(m->_MenuLifeStep(), MenuLifeStep::Closing);
    // The animation's events end the transitions through the registered methods.
    o->SendMessage("Dead");
    // This time the step is Closing, so the same Dead() that was ignored during Opening takes
    // effect.
    EXPECT_EQ(m->_MenuLifeStep(), MenuLifeStep::Dead);
    EXPECT_FALSE(o->activeSelf());
}

// One target is picked for each direction when the menu is created: for opening the largest delay
// plus opening time, for closing the largest closing time. On a tie the lower index stays.
TEST(MenuKinds, TheTweenTargetThatEndsLastEndsTheTransition) {
    FrameworkWorld world;
    struct Case {
        std::vector<TweenTarget> targets;
        int open;
        int close;
    } cases[] = {
        // (delay, opening) of (0, 0.5), (0.2, 0.3), (0.1, 0.4): all sum to 0.5, the first wins.
        {{Timed(0, 0.5f, 0.3f), Timed(0.2f, 0.3f, 0.3f), Timed(0.1f, 0.4f, 0.3f)}, 0, 0},
        // The closing ignores the delay.
        {{Timed(0.5f, 0.3f, 0.2f), Timed(0, 0.5f, 0.4f)}, 0, 1},
        {{Timed(0, 0.2f, 0.1f), Timed(0, 0.6f, 0.1f), Timed(0, 0.6f, 0.7f)}, 1, 2},
    };
    // In the second case the openings end at 0.8 and 0.5, so target 0 wins, while the closings of
    // 0.2 and 0.4 give target 1. In the third, targets 1 and 2 tie at 0.6 for the opening, and 0.7
    // makes target 2 last to close.
    for (auto& c : cases) {
        auto* m = MakeTweenMenu("tween", c.targets);
        EXPECT_EQ(m->_openActionIndex, c.open);
        EXPECT_EQ(m->_closeActionIndex, c.close);
    }
}

TEST(MenuKinds, ATweenMenuGoesLiveWhenItsLongestTargetEnds) {
    FrameworkWorld world;
    std::vector<std::string> heard;
    auto* panel = engine::SceneObject::Create("panel");
    panel->AddComponent<engine::RectTransform>();
    // This target ends its opening at 0.2 + 0.5 = 0.7 s, the other at 0.3 s, so the menu must wait
    // for this one.
    TweenTarget a = Timed(0.2f, 0.5f, 0.3f);
    a.mainTarget = panel->transform();
    TweenTarget b = Timed(0, 0.3f, 0.1f);
    b.mainTarget = panel->transform();
    a.useLocalPos = b.useLocalPos = true;
    auto* m = MakeTweenMenu("tween", {a, b});
    m->sceneObject()->AddComponent<Recorder>()->log = &heard;
    world.h.StepWithDelta(0.05f);
    ASSERT_TRUE(m->Open());
    world.h.StepWithDelta(0.05f, 12);  // 0.6 s
    EXPECT_EQ(m->_MenuLifeStep(), MenuLifeStep::Opening);
    world.h.StepWithDelta(0.05f, 3);  // past 0.7 s
    EXPECT_EQ(m->_MenuLifeStep(), MenuLifeStep::Live);
    ASSERT_TRUE(m->Close());
    // After 0.2 s the closing of 0.3 s still runs; three more steps make 0.35 s. Were the delay
    // counted, it would last 0.5 s and the menu would not be Dead yet.
    world.h.StepWithDelta(0.05f, 4);
    EXPECT_EQ(m->_MenuLifeStep(), MenuLifeStep::Closing);
    world.h.StepWithDelta(0.05f, 3);
    EXPECT_EQ(m->_MenuLifeStep(), MenuLifeStep::Dead);
    EXPECT_EQ(heard, (std::vector<std::string>{"opening", "live", "closing"}));
}

TEST(MenuKinds, ReopeningATweenMenuWhileClosingRunsOnFromWhereItStands) {
    FrameworkWorld world;
    auto* part = engine::SceneObject::Create("part");
    auto* rect = part->AddComponent<engine::RectTransform>();
    TweenTarget t = Timed(0, 0.5f, 0.5f);
    t.mainTarget = part->transform();
    t.useRectTransform = t.useLocalPos = true;
    // Linear, so that the distance covered follows the time directly.
    t.openEase = t.closeEase = engine::Ease::Linear;
    // The opening runs from -100 to this rest place and the closing from here to 100, so the sign
    // of x tells which of the two moved the part.
    t._initState.pos = {0, 0, 0};
    t._openState.pos = {-100, 0, 0};
    t._closeState.pos = {100, 0, 0};
    auto* m = MakeTweenMenu("tween", {t});
    m->Open();
    world.h.StepWithDelta(0.1f, 6);
    ASSERT_EQ(m->_MenuLifeStep(), MenuLifeStep::Live);
    m->Close();
    // Two of the five steps that the closing takes: the part is on its way to 100 but has not
    // arrived.
    world.h.StepWithDelta(0.1f, 2);
    float standing = rect->anchoredPosition.x;
    EXPECT_GT(standing, 10.0f);
    // Accepted because the menu is Closing; the opening tween then has to start from the present
    // place.
    ASSERT_TRUE(m->Open());
    // Not snapped back to the opening's start at -100.
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, standing);
    world.h.StepWithDelta(0.1f, 6);
    EXPECT_EQ(m->_MenuLifeStep(), MenuLifeStep::Live);
    EXPECT_NEAR(rect->anchoredPosition.x, 0.0f, 1e-3f);
}

// With no tween there is no end to wait for, so both transitions finish inside the call; otherwise
// the menu would hang in Opening.
TEST(MenuKinds, ATweenMenuWithoutTargetsIsReportedAndStillOpensAndCloses) {
    FrameworkWorld world;
    auto* m = MakeTweenMenu("emptyTween", {});
    EXPECT_TRUE(world.h.log.Contains("menu 'emptyTween': a tween menu without tween targets"));
    ASSERT_TRUE(m->Open());
    EXPECT_EQ(m->_MenuLifeStep(), MenuLifeStep::Live);
    ASSERT_TRUE(m->Close());
    EXPECT_EQ(m->_MenuLifeStep(), MenuLifeStep::Dead);
}

}  // namespace
}  // namespace fwtest
