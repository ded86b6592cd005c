// What the game asks of its host: addresses opened only when they are plain
// http or https, and the window's focus reaching live behaviours once per change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Harness.h"

namespace {

TEST(ApplicationUrl, OnlyPlainHttpAndHttpsAddressesAreOpened) {
    engine::testing::Harness h;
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
        h.log.Clear();
        engine::Application::OpenURL(c.url);
        EXPECT_EQ(h.log.Contains(std::string("open address ") + c.url), c.opened) << c.url;
        EXPECT_EQ(h.log.Contains("refusing to open address"), !c.opened) << c.url;
    }
    EXPECT_EQ(engine::Application::openedUrls().size(), std::size(cases));
}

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
    asleep->SetActive(false);
    h.Step();
    auto& rt = engine::Runtime::Get();
    rt.SetApplicationFocus(true);  // already focused: nothing
    rt.SetApplicationFocus(false);
    rt.SetApplicationFocus(false);
    EXPECT_TRUE(rt.applicationPaused());
    rt.SetApplicationFocus(true);
    EXPECT_FALSE(rt.applicationPaused());
    EXPECT_EQ(live->calls, (std::vector<std::string>{"blur", "pause", "focus", "resume"}));
    EXPECT_TRUE(off->calls.empty());
}

}  // namespace
