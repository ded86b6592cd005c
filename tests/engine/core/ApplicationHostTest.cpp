// What the game asks of its host: addresses opened only when they are plain
// http or https, the window's focus reaching live behaviours once per change,
// and asynchronous scene loads that report their progress.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/testing/Harness.h"

namespace {

TEST(ApplicationUrl, OnlyPlainHttpAndHttpsAddressesAreOpened) {
    engine::testing::Harness h;
    // The address list outlives a single test, so it is emptied here; the count at the end relies
    // on it.
    engine::Application::ResetState();
    struct Case {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://example.org/privacy", true}, {"http://example.org/", true},
        {"mailto:someone@example.org", false}, {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},        {"https://example.org/\"; rm -rf ~", false},
        {"https://example.org/a\nb", false},   {"ftp://example.org", false},
    };
    for (auto& c : cases) {
        // Each case starts with an empty log, otherwise a line from an earlier address could
        // satisfy the checks for this one.
        h.log.Clear();
        engine::Application::OpenURL(c.url);
        // Both messages are checked, so an address must be either opened or refused, not both and
        // not silently dropped.
        EXPECT_EQ(h.log.Contains(std::string("open address ") + c.url), c.opened) << c.url;
        EXPECT_EQ(h.log.Contains("refusing to open address"), !c.opened) << c.url;
    }
    // Refused addresses are recorded too: all eight cases are in the list, though only two were
    // opened.
    EXPECT_EQ(engine::Application::openedUrls().size(), std::size(cases));
}

// Keeps focus and pause calls in one list, so their order relative to each other can be checked.
class FocusProbe : public engine::Behaviour {
public:
    std::vector<std::string> calls;
    void OnApplicationFocus(bool hasFocus) override { calls.push_back(hasFocus ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
};

TEST(ApplicationFocus, LiveBehavioursHearEachChangeOnceFocusFirst) {
    engine::testing::Harness h;
    auto* live = engine::SceneObject::Create("live")->AddComponent<FocusProbe>();
    auto* asleep = engine::SceneObject::Create("asleep");
    auto* off = asleep->AddComponent<FocusProbe>();
    // The component was live when added; switching off its object is what keeps it from hearing
    // the changes.
    asleep->SetActive(false);
    h.Step();
    auto& rt = engine::Runtime::Get();
    rt.SetApplicationFocus(true);  // already focused: nothing
    rt.SetApplicationFocus(false);
    rt.SetApplicationFocus(false);
    EXPECT_TRUE(rt.applicationPaused());
    rt.SetApplicationFocus(true);
    EXPECT_FALSE(rt.applicationPaused());
    // Four calls to SetApplicationFocus give two changes: the first and third repeat the current
    // state. Losing focus also pauses, gaining it resumes, and the focus hook comes first both
    // times.
    EXPECT_EQ(live->calls, (std::vector<std::string>{"blur", "pause", "focus", "resume"}));
    EXPECT_TRUE(off->calls.empty());
}

}  // namespace

namespace {

TEST(SceneLoadProgress, AnAsynchronousLoadReportsProgressBeforeItIsDone) {
    engine::testing::Harness h;
    auto dir = h.dir() / "res" / "Scenes";
    std::filesystem::create_directories(dir);
    // The load below asks for "Next" alone; the Scenes folder and the .json ending are supplied by
    // the engine.
    std::ofstream(dir / "Next.json") << R"({"type": "engine.Scene", "objects": []})";
    auto old = engine::Paths::ResourceDir();
    engine::Paths::SetResourceDir(h.dir() / "res");
    // The cache is cleared after each change of folder, so nothing loaded from one folder is
    // served for the other.
    engine::Resources::ClearCache();
    auto load = engine::SceneManager::LoadSceneAsync("Next");
    ASSERT_TRUE(load);
    std::vector<float> progress;
    // The limit of six frames turns a load that never finishes into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 6 && !load->isDone(); ++i) {
        h.Step();
        progress.push_back(load->progress());
    }
    EXPECT_TRUE(load->isDone());
    // Three readings mean the load was still unfinished after two frames, so a caller has time to
    // show progress.
    EXPECT_GE(progress.size(), 3u);
    EXPECT_GT(progress.front(), 0);
    EXPECT_LE(progress.front(), 0.9f);
    for (size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Next");
    engine::Paths::SetResourceDir(old);
    engine::Resources::ClearCache();
}

}  // namespace
