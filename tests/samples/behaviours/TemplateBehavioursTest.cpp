// The behaviours object templates carry: thruster levels, timed removal, the
// single start object, the slide show and the pivot turn.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"
#include "samples/behaviours/QXSimpleDespawn.h"
#include "samples/behaviours/Rotator.h"
#include "samples/behaviours/SeqModelSlide.h"
#include "samples/behaviours/StartFlag.h"
#include "samples/behaviours/ThrusterControl.h"
#include "samples/behaviours/TimeDestroy.h"

namespace {

using engine::SceneObject;

class TemplateBehavioursTest : public ::testing::Test {
protected:
    // The flag is static and outlives the objects of a test. It is cleared before and after, or a
    // start object left by one test would make the next test's first one count as a duplicate.
    TemplateBehavioursTest() { StartFlag::_isStart = false; }
    ~TemplateBehavioursTest() override { StartFlag::_isStart = false; }
    // A Ref turns false once its object is destroyed, so the tests hold Refs where an object may
    // go; a raw pointer could not be asked.
    static bool Gone(const engine::Ref<SceneObject>& o) { return !o; }
    engine::testing::Harness h;
};

TEST_F(TemplateBehavioursTest, ThrusterLevelsShowNoneOneOrBothAndOthersChangeNothing) {
    auto* ship = SceneObject::Create("Ship");
    auto* a = SceneObject::Create("A", ship->transform());
    auto* b = SceneObject::Create("B", ship->transform());
    auto* t = ship->AddComponent<ThrusterControl>();
    t->select = {a, b};
    struct Case {
        int level;
        bool first, second;
    } cases[] = {{2, true, true}, {3, true, true}, {0, false, false}, {-1, false, false}, {1, true, false}};
    // The cases share the two objects and build on each other, so their order matters: 3 meets the
    // state that 2 left, -1 the state that 0 left, and 1 has to switch A on again from nothing.
    for (auto& c : cases) {
        t->SelectThruster(c.level);
        EXPECT_EQ(a->activeSelf(), c.first) << c.level;
        EXPECT_EQ(b->activeSelf(), c.second) << c.level;
    }
}

TEST_F(TemplateBehavioursTest, ADespawnWithoutTimeLivesUntilDisabledOrQuit) {
    engine::Ref<SceneObject> kept = SceneObject::Create("Kept");
    kept->AddComponent<QXSimpleDespawn>();
    engine::Ref<SceneObject> onDisable = SceneObject::Create("OnDisable");
    onDisable->AddComponent<QXSimpleDespawn>()->disableToDespawn = true;
    engine::Ref<SceneObject> timed = SceneObject::Create("Timed");
    timed->AddComponent<QXSimpleDespawn>()->destroyTime = 0.5f;
    // Adding the component to an active object enabled it before destroyTime was set. Switching it
    // off and on lets the enabling see the 0.5 seconds.
    timed->SetActive(false);
    timed->SetActive(true);  // the time counts from enabling
    h.StepSeconds(1);
    EXPECT_FALSE(Gone(kept));
    EXPECT_TRUE(Gone(timed));
    onDisable->SetActive(false);
    h.Step();
    EXPECT_TRUE(Gone(onDisable));
    // The same off and on that removes an object with disableToDespawn must leave this one alone,
    // as its flag was never set.
    kept->SetActive(false);
    kept->SetActive(true);
    h.Step();
    EXPECT_FALSE(Gone(kept));
    kept->GetComponent<QXSimpleDespawn>()->Quit();
    h.Step();
    EXPECT_TRUE(Gone(kept));
}

TEST_F(TemplateBehavioursTest, TimeDestroyWaitsItsSeconds) {
    engine::Ref<SceneObject> o = SceneObject::Create("O");
    o->AddComponent<TimeDestroy>()->time = 1;
    // 0.5 s is short of the 1 s wait, and 0.5 + 0.6 = 1.1 s is past it. The margin on both sides
    // keeps frame rounding from deciding the result.
    h.StepSeconds(0.5f);
    EXPECT_FALSE(Gone(o));
    h.StepSeconds(0.6f);
    EXPECT_TRUE(Gone(o));
}

TEST_F(TemplateBehavioursTest, OnlyTheFirstStartObjectSurvivesAndQuittingClearsTheFlag) {
    engine::Ref<SceneObject> first = SceneObject::Create("First");
    first->AddComponent<StartFlag>();
    // The flag is already up before any frame has run, so a second start object made in the same
    // frame still finds it taken.
    EXPECT_TRUE(StartFlag::isStart());
    engine::Ref<SceneObject> second = SceneObject::Create("Second");
    second->AddComponent<StartFlag>();
    h.Step();
    EXPECT_FALSE(Gone(first));
    EXPECT_TRUE(Gone(second));
    // Quit comes before the destruction, so the first object goes away while the application is
    // quitting, and that is the case in which the flag has to fall.
    engine::Application::Quit();
    engine::Destroy(first.get());
    h.Step();
    EXPECT_FALSE(StartFlag::isStart());
}

TEST_F(TemplateBehavioursTest, TheSlideShowStepsThroughOnceAndDoesNotWrap) {
    auto* show = SceneObject::Create("Show");
    std::vector<SceneObject*> models = {SceneObject::Create("M0", show->transform()),
                                        SceneObject::Create("M1", show->transform())};
    // The show is inactive while its list and times are filled in, because enabling is what puts
    // up the first model.
    show->SetActive(false);
    auto* slide = show->AddComponent<SeqModelSlide>();
    slide->_objs = {models[0], models[1]};
    slide->_delay = 0.5f;
    slide->_interval = 1;
    show->SetActive(true);
    EXPECT_TRUE(models[0]->activeSelf());
    EXPECT_FALSE(models[1]->activeSelf());
    // The delay of 0.5 s ends within these 0.6 s and M1 replaces M0. The next change is due one
    // interval later, at about 1.5 s, which the following 1.1 s pass.
    h.StepSeconds(0.6f);
    EXPECT_FALSE(models[0]->activeSelf());
    EXPECT_TRUE(models[1]->activeSelf());
    h.StepSeconds(1.1f);
    EXPECT_FALSE(models[0]->activeSelf());
    EXPECT_FALSE(models[1]->activeSelf());
    // The index stops at the number of models, which stands for the end of the show; going back to
    // 0 would show M0 again.
    EXPECT_EQ(slide->_index, 2);
}

TEST_F(TemplateBehavioursTest, TheRotatorCirclesThePointWhereItWasMade) {
    auto* o = SceneObject::Create("O");
    o->transform()->setPosition({2, 0, 0});
    auto* r = o->AddComponent<Rotator>();
    r->pivot = {0, 0, 0};
    r->speed = 90;
    h.StepSeconds(1);
    glm::vec3 p = o->transform()->position();
    // A quarter turn takes (2, 0, 0) to z = 2 or -2. The radius is checked tightly because it must
    // not drift, the angle loosely because the frames may not add up to exactly one second, and
    // the sign is left open.
    EXPECT_NEAR(glm::length(glm::vec2(p.x, p.z)), 2, 1e-3f);
    EXPECT_NEAR(std::fabs(p.z), 2, 0.1f);
}

}  // namespace
