// The main-thread post queue, start-up hooks, the log switch and the look-up of
// components in the loaded scenes.
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StartupHooks.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/Harness.h"

namespace {

// Filled by the two start-up hooks at the end, which run whenever the program boots; a test clears
// it before looking.
std::vector<std::string> g_hookCalls;

class Marker : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "tests.Marker";
    int id = 0;
};

TEST(RuntimeServices, WorkPostedFromAnotherThreadRunsAtTheNextFrame) {
    engine::testing::Harness h;
    int ran = 0;
    // The work captures ran by reference, so ran must live until the next frame. Joining first
    // makes sure the work is queued and proves that Post itself did not run it.
    std::thread t([&] { engine::Runtime::Post([&] { ++ran; }); });
    t.join();
    EXPECT_EQ(ran, 0);
    h.Step();
    EXPECT_EQ(ran, 1);
}

TEST(RuntimeServices, StartupHooksRunAroundTheFirstScene) {
    engine::testing::Harness h;
    g_hookCalls.clear();
    engine::StartupHooks::Boot("");
    // Stops the test here if no hook ran, since front and back need a list that is not empty.
    ASSERT_GE(g_hookCalls.size(), 2u);
    EXPECT_EQ(g_hookCalls.front(), "before");
    EXPECT_EQ(g_hookCalls.back(), "after");
}

TEST(RuntimeServices, LogSwitchSilencesEverything) {
    engine::testing::Harness h;
    engine::Log::SetEnabled(false);
    engine::Log::Error("hidden");
    // The switch is shared by all tests, so it goes back on before anything is checked.
    engine::Log::SetEnabled(true);
    engine::Log::Warning("shown");
    EXPECT_FALSE(h.log.Contains("hidden"));
    EXPECT_TRUE(h.log.Contains("shown"));
}

TEST(RuntimeServices, ALogCaptureTakesLinesFromOtherThreadsWhileItIsRead) {
    engine::LogCapture capture;
    // Keeps the 500 lines off the console; the capture still receives them, as the console level
    // does not filter it.
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    std::thread worker([] {
        for (int i = 0; i < 500; ++i) engine::Log::Info("worker line");
    });
    // Counting goes on while the worker writes, so reads and writes of the capture overlap. The
    // loop ends once all 500 lines have arrived.
    int seen = 0;
    while (seen < 500) seen = capture.Count(engine::LogLevel::Info);
    worker.join();
    engine::Log::SetConsoleLevel(engine::LogLevel::Info);
    EXPECT_TRUE(capture.Contains("worker line"));
    EXPECT_EQ(capture.Count(engine::LogLevel::Info), 500);
}

TEST(RuntimeServices, FindObjectOfTypeReturnsTheFirstLiveOneInHierarchyOrder) {
    engine::testing::Harness h;
    auto* a = engine::SceneObject::Create("a")->AddComponent<Marker>();
    a->id = 1;
    a->setEnabled(false);
    auto* b = engine::SceneObject::Create("b")->AddComponent<Marker>();
    b->id = 2;
    auto* c = engine::SceneObject::Create("c")->AddComponent<Marker>();
    c->id = 3;
    // The first marker is disabled, so the plain search passes over it and returns 2; including
    // inactive ones returns 1.
    EXPECT_EQ(engine::FindObjectOfType<Marker>()->id, 2);
    EXPECT_EQ(engine::FindObjectOfType<Marker>(true)->id, 1);
    EXPECT_EQ(engine::FindObjectsOfType<Marker>().size(), 2u);
    engine::Destroy(b->sceneObject());
    // No frame has run since Destroy, yet the search already skips the object waiting for
    // destruction and moves on to 3.
    EXPECT_EQ(engine::FindObjectOfType<Marker>()->id, 3);
}

}  // namespace

ENGINE_STARTUP_HOOK(BeforeSceneLoad, TestBefore) {
    g_hookCalls.push_back("before");
}
ENGINE_STARTUP_HOOK(AfterSceneLoad, TestAfter) {
    g_hookCalls.push_back("after");
}
ENGINE_REFLECT(Marker) {}
