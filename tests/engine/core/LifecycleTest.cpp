// The order in which the runtime calls component hooks, including objects that
// are created, deactivated and destroyed while a frame runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/routines/Routine.h"
#include "engine/testing/Harness.h"

namespace {

// All recorders append to this one list, which is how the order between different objects becomes
// visible. The fixture empties it before each test.
std::vector<std::string> g_calls;

// Writes its tag and the hook's name for each call. Update records itself before running onUpdate,
// so whatever the callback causes appears after the ".Update" entry.
class Recorder : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "tests.Recorder";
    std::string tag;
    std::function<void(Recorder&)> onUpdate;

    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void FixedUpdate() override { g_calls.push_back(tag + ".FixedUpdate"); }
    void Update() override {
        g_calls.push_back(tag + ".Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};

Recorder* Make(const std::string& tag, engine::Transform* parent = nullptr) {
    auto* o = engine::SceneObject::Create(tag, parent);
    auto* r = o->AddComponent<Recorder>();
    r->tag = tag;
    return r;
}

class LifecycleTest : public ::testing::Test {
protected:
    // One fixed step per frame keeps the expected lists short.
    LifecycleTest() : h(0.02f) { g_calls.clear(); }
    engine::testing::Harness h;
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, FirstFrameRunsHooksInOrder) {
    // The tag is set after Awake and OnEnable have run, so they record an empty tag.
    Make("a");
    EXPECT_EQ(g_calls, (Calls{".Awake", ".OnEnable"}));
    g_calls.clear();
    h.Step();
    EXPECT_EQ(g_calls, (Calls{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndDisablesFirst) {
    auto* a = Make("a");
    h.Step();
    g_calls.clear();
    engine::Ref<Recorder> ref(a);
    // The object is destroyed from inside its own Update, yet LateUpdate still runs; OnDisable and
    // OnDestroy follow once the frame's hooks are done.
    a->onUpdate = [](Recorder& r) { engine::Destroy(r.sceneObject()); };
    h.Step();
    EXPECT_EQ(g_calls, (Calls{"a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, RefStaysValidUntilDestructionHappens) {
    auto* a = Make("a");
    engine::Ref<Recorder> ref(a);
    engine::Ref<engine::SceneObject> obj(a->sceneObject());
    engine::Destroy(a->sceneObject());
    // Destroy has only marked the object so far. Code holding a Ref must expect it to stay usable
    // until the frame ends and to turn null afterwards.
    EXPECT_TRUE(ref);
    EXPECT_TRUE(obj);
    h.Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(obj);
    EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    auto* a = Make("a");
    h.Step();
    // Awake and OnEnable of the new object run inside this callback, before Make returns, while
    // its Start waits for the next frame. Clearing onUpdate keeps the second frame from making
    // another object.
    a->onUpdate = [](Recorder& r) {
        Make("b")->tag = "b";
        r.onUpdate = nullptr;
    };
    g_calls.clear();
    h.Step();
    EXPECT_EQ(g_calls, (Calls{"a.FixedUpdate", "a.Update", ".Awake", ".OnEnable", "a.LateUpdate"}));
    g_calls.clear();
    h.Step();
    // Hooks run phase by phase across all objects, not object by object, and the late Start comes
    // before any FixedUpdate of that frame.
    EXPECT_EQ(g_calls, (Calls{"b.Start", "a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update",
                              "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatedDuringUpdateSkipsTheRestOfTheFrame) {
    auto* a = Make("a");
    auto* b = Make("b");
    h.Step();
    // a was made first and updates first, so b is switched off before its turn. OnDisable runs at
    // once, within a's Update, and b gets neither Update nor LateUpdate in this frame.
    a->onUpdate = [b](Recorder&) { b->sceneObject()->SetActive(false); };
    g_calls.clear();
    h.Step();
    EXPECT_EQ(g_calls, (Calls{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.OnDisable", "a.LateUpdate"}));
    g_calls.clear();
    b->sceneObject()->SetActive(true);
    // Switching back on calls OnEnable immediately, without waiting for a frame; Awake is not
    // repeated.
    EXPECT_EQ(g_calls, (Calls{"b.OnEnable"}));
}

TEST_F(LifecycleTest, ChildrenFollowTheParentsActiveState) {
    auto* p = Make("p");
    auto* c = Make("c", p->transform());
    h.Step();
    g_calls.clear();
    p->sceneObject()->SetActive(false);
    // The parent is told before the child. The child's own switch stays on, so only its state
    // within the hierarchy changes.
    EXPECT_EQ(g_calls, (Calls{"p.OnDisable", "c.OnDisable"}));
    EXPECT_FALSE(c->sceneObject()->activeInHierarchy());
    EXPECT_TRUE(c->sceneObject()->activeSelf());
}

TEST_F(LifecycleTest, InactiveObjectAwakensWhenFirstActivated) {
    auto* o = engine::SceneObject::Create("x");
    // The object is switched off before the component is added, which holds back Awake. That also
    // leaves time to set the tag, so here the first two calls carry it.
    o->SetActive(false);
    auto* r = o->AddComponent<Recorder>();
    r->tag = "x";
    EXPECT_TRUE(g_calls.empty());
    o->SetActive(true);
    EXPECT_EQ(g_calls, (Calls{"x.Awake", "x.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledBehaviourTakesNoUpdates) {
    auto* a = Make("a");
    h.Step();
    a->setEnabled(false);
    // Disabling has just recorded OnDisable; it is dropped so the list shows only what the frame
    // adds.
    g_calls.clear();
    h.Step();
    EXPECT_EQ(g_calls, Calls{});
    a->setEnabled(true);
    h.Step();
    // Start is absent because it ran in the first frame; enabling again does not repeat it.
    EXPECT_EQ(g_calls, (Calls{"a.OnEnable", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ShutdownDisablesEverythingThenDestroys) {
    Make("a");
    Make("b");
    h.Step();
    g_calls.clear();
    engine::Runtime::Get().Shutdown();
    // Shutdown makes two passes: every component is disabled before the first is destroyed, so
    // OnDisable can still reach other objects.
    EXPECT_EQ(g_calls, (Calls{"a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
    auto* a = Make("a");
    engine::Ref<engine::SceneObject> obj(a->sceneObject());
    engine::Destroy(a);
    h.Step();
    EXPECT_TRUE(obj);
    EXPECT_EQ(obj->GetComponent<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, FixedStepsCatchUpWithScaledTime) {
    Make("a");
    h.Step();
    g_calls.clear();
    // The first frame used up its own 0.02, so 0.05 allows two steps (0.04) and leaves 0.01, too
    // little for a third.
    h.StepWithDelta(0.05f);  // two and a half fixed steps of 0.02
    int fixed = int(std::count(g_calls.begin(), g_calls.end(), "a.FixedUpdate"));
    EXPECT_EQ(fixed, 2);
    // At scale zero no game time is added, so the leftover 0.01 never reaches a full step, while
    // Update still runs once per frame.
    engine::Time::setTimeScale(0);
    g_calls.clear();
    h.StepWithDelta(0.1f);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "a.FixedUpdate"), 0);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "a.Update"), 1);
}

}  // namespace

ENGINE_REFLECT(Recorder) {}
