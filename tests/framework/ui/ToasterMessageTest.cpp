// The toast queue against a clock stepped by hand: one toast at a time for 2 s
// of real time, duplicates dropped, at most 4 waiting, the 0.5 s start-up delay
// and the 0.5 s the last toast stays up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/resources/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/ToasterAnchor.h"
#include "framework/ui/ToasterMessage.h"
#include "framework/ui/ToasterMessageWithImageText.h"

namespace {

namespace fs = std::filesystem;
using QXPackage::ToasterMessage;

// The img and label fields refer to the children by name, so "Icon" and "Label" must match the
// names in the children list. SetUp writes this text to res/UI/Toast.json, which the toaster then
// asks for as "UI/Toast".
constexpr const char* kToastTemplate = R"({"type": "engine.Template", "root": {
  "name": "Toast",
  "components": [{"type": "QXPackage.ToasterMessageWithImageText", "fields": {"img": "Icon", "label": "Label"}}],
  "children": [
    {"name": "Icon", "components": [{"type": "engine.Image"}]},
    {"name": "Label", "components": [{"type": "engine.Text"}]}
  ]}})";

// Runs a toaster on a template in the harness directory. The resource directory and cache are
// process-wide, so SetUp remembers the old directory and TearDown puts it back. The cache is
// cleared both times, so that no template loaded from one directory is served for the other.
class ToasterTest : public ::testing::Test {
protected:
    ToasterTest() : h(0.05f) {}
    void SetUp() override {
        _oldResources = engine::Paths::ResourceDir();
        fs::path dir = h.dir() / "res" / "UI";
        // An ofstream does not create missing directories, it would just fail to open, so the path
        // has to exist first.
        fs::create_directories(dir);
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before anything loads it.
        std::ofstream(dir / "Toast.json") << kToastTemplate;
        engine::Paths::SetResourceDir(h.dir() / "res");
        engine::Resources::ClearCache();

        auto* root = engine::SceneObject::Create("[Toaster]");
        anim = root->AddComponent<engine::Animator>();
        toaster = root->AddComponent<ToasterMessage>();
        toaster->storeAnchor = engine::SceneObject::Create("store", root->transform())->transform();
        toaster->displayAnchor = engine::SceneObject::Create("display", root->transform())->transform();
        toaster->_template = "UI/Toast";
        toaster->anim = anim;
    }
    void TearDown() override {
        engine::Paths::SetResourceDir(_oldResources);
        engine::Resources::ClearCache();
    }
    // Past the start-up delay.
    void Ready() {
        // 0.6 s clears the 0.5 s start-up delay with a little to spare.
        h.StepSeconds(0.6f);
        // A fatal assertion leaves this helper but not the calling test, which carries on after
        // the failure is recorded.
        ASSERT_FALSE(toaster->waiting);
    }
    // An empty string means that no toast is on screen.
    std::string Shown() const {
        auto* t = toaster->OnScreen();
        return t ? t->text() : "";
    }
    // Texts of the waiting toasts, oldest first. The one on screen is not among them.
    std::vector<std::string> Queue() const {
        std::vector<std::string> out;
        for (auto* t : toaster->Waiting()) out.push_back(t->text());
        return out;
    }

    engine::testing::Harness h;
    fs::path _oldResources;
    ToasterMessage* toaster = nullptr;
    engine::Animator* anim = nullptr;
};

TEST_F(ToasterTest, ThreeTextsFollowTwoSecondsApartAndTheScreenClearsHalfASecondAfterTheLast) {
    Ready();
    toaster->PopMessage("one");
    toaster->PopMessage("two");
    toaster->PopMessage("three");
    EXPECT_EQ(Shown(), "one");
    EXPECT_TRUE(toaster->isPoped);
    EXPECT_EQ(Queue(), (std::vector<std::string>{"two", "three"}));
    EXPECT_EQ(anim->currentState(0), "pop");
    h.StepSeconds(1.9f);
    EXPECT_EQ(Shown(), "one");
    h.StepSeconds(0.2f);
    EXPECT_EQ(Shown(), "two");
    h.StepSeconds(1.8f);
    EXPECT_EQ(Shown(), "two");
    h.StepSeconds(0.2f);
    EXPECT_EQ(Shown(), "three");
    // One "pop" for each toast. The state name alone would not show this, as it is the same for
    // all three.
    EXPECT_EQ(anim->playCount(), 3);
    // The last one stays up for its 2 s and half a second more.
    h.StepSeconds(2.3f);
    EXPECT_EQ(Shown(), "three");
    // 2.3 s after "three" appeared its 2 s are over, so isPoped is already false, yet the toast
    // stays visible until 2.5 s. The check at 2.7 s finds the screen empty.
    EXPECT_FALSE(toaster->isPoped);
    h.StepSeconds(0.4f);
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(Queue().empty());
}

TEST_F(ToasterTest, TheSameTextIsShownOnceUntilItHasGone) {
    Ready();
    toaster->PopMessage("notEnough");
    toaster->PopMessage("other");
    toaster->PopMessage("other");
    // The duplicate check covers the toast on screen as well as the waiting ones: "other" matches
    // a waiting toast and "notEnough" the visible one.
    toaster->PopMessage("notEnough");
    EXPECT_EQ(Queue(), std::vector<std::string>{"other"});
    h.StepSeconds(2.1f);
    EXPECT_EQ(Shown(), "other");
    toaster->PopMessage("other");
    EXPECT_TRUE(Queue().empty());
    // "other" came up at 2 s and is gone by 4.5 s, while the clock now stands at 4.7 s. From then
    // on the same text counts as new and is shown at once.
    h.StepSeconds(2.6f);
    EXPECT_EQ(Shown(), "");
    toaster->PopMessage("other");
    EXPECT_EQ(Shown(), "other");
}

TEST_F(ToasterTest, AFifthWaitingToastPushesOutTheOldestWaitingOne) {
    Ready();
    // "1" goes straight to the screen and "2" to "5" fill the four waiting places. "6" then pushes
    // out "2", not the visible toast and not itself.
    for (const char* t : {"1", "2", "3", "4", "5", "6"}) toaster->PopMessage(t);
    EXPECT_EQ(Shown(), "1");
    EXPECT_EQ(Queue(), (std::vector<std::string>{"3", "4", "5", "6"}));
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        h.StepSeconds(2.0f);
        seen.push_back(Shown());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "4", "5", "6"}));
}

// The toast is accepted during the delay but held back. At 0.3 s it is still hidden, and at 0.6 s
// the delay is over and it appears without another call.
TEST_F(ToasterTest, ToastsOfTheFirstHalfSecondWaitForTheStartUpDelay) {
    toaster->PopMessage("early");
    EXPECT_TRUE(toaster->waiting);
    EXPECT_EQ(Shown(), "");
    h.StepSeconds(0.3f);
    EXPECT_EQ(Shown(), "");
    h.StepSeconds(0.3f);
    EXPECT_EQ(Shown(), "early");
}

TEST_F(ToasterTest, PauseAndTimeScaleDoNotStretchAToast) {
    Ready();
    // Set after Ready, so the whole life of "a" runs at scale zero. Its 2 s must still pass, since
    // they are counted in real time.
    engine::Time::setTimeScale(0);
    toaster->PopMessage("a");
    toaster->PopMessage("b");
    h.StepSeconds(2.1f);
    EXPECT_EQ(Shown(), "b");
    // The scale is global. The check above is not fatal, so this line is reached even when it
    // fails.
    engine::Time::setTimeScale(1);
}

TEST_F(ToasterTest, ATextArrivingWhileTheLastOneTrailsIsShownAtOnce) {
    Ready();
    toaster->PopMessage("first");
    // At 2.2 s "first" has finished its turn but trails until 2.5 s. A new text does not wait for
    // that, it replaces the old one immediately.
    h.StepSeconds(2.2f);
    EXPECT_FALSE(toaster->isPoped);
    EXPECT_EQ(Shown(), "first");
    toaster->PopMessage("second");
    EXPECT_EQ(Shown(), "second");
    // The clearing of "first" was due 0.3 s after "second" appeared. One second in, "second" must
    // still be there, so the old clearing may not act on the new toast.
    h.StepSeconds(1.0f);
    EXPECT_EQ(Shown(), "second");
    h.StepSeconds(1.2f);
    EXPECT_EQ(Shown(), "second");
    // 2.7 s after "second" appeared, past its own 2 s and the trailing half second.
    h.StepSeconds(0.5f);
    EXPECT_EQ(Shown(), "");
}

// Switching off interrupts "a" midway with "b" waiting. Afterwards the queue must not stay stuck
// on the unfinished toast: "b" is shown by the time "c" has been added, and "c" follows in its
// normal turn.
TEST_F(ToasterTest, ToastsShowAgainAfterTheServiceWasSwitchedOffMidway) {
    Ready();
    toaster->PopMessage("a");
    toaster->PopMessage("b");
    toaster->sceneObject()->SetActive(false);
    h.StepSeconds(3.0f);
    toaster->sceneObject()->SetActive(true);
    toaster->PopMessage("c");
    EXPECT_EQ(Shown(), "b");
    h.StepSeconds(2.1f);
    EXPECT_EQ(Shown(), "c");
}

// The delay is interrupted before it ends. It has to finish after the object is switched on again,
// or waiting would stay true and hold back every later toast.
TEST_F(ToasterTest, SwitchedOffDuringTheStartUpDelayItStillEnds) {
    toaster->PopMessage("early");
    toaster->sceneObject()->SetActive(false);
    h.StepSeconds(1.0f);
    toaster->sceneObject()->SetActive(true);
    h.StepSeconds(0.6f);
    EXPECT_FALSE(toaster->waiting);
    EXPECT_EQ(Shown(), "early");
}

TEST_F(ToasterTest, APictureShowsTheImageAndNoPictureHidesIt) {
    Ready();
    toaster->PopMessage("plain", nullptr, "");
    auto* shown = toaster->OnScreen();
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->img->sceneObject()->activeSelf());
    EXPECT_EQ(shown->_popSound, "");
    auto sprite = std::make_shared<engine::Sprite>();
    toaster->PopMessage("with picture", sprite, "warn");
    // The second toast waits behind "plain", so its picture and sound are checked before it is
    // shown: both are set when the toast is queued.
    auto queued = toaster->Waiting();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_TRUE(queued[0]->img->sceneObject()->activeSelf());
    EXPECT_EQ(queued[0]->img->sprite, sprite);
    EXPECT_EQ(queued[0]->_popSound, "warn");
    EXPECT_EQ(ToasterMessage::Instance(), toaster);
}

// Ready comes first so that the start-up delay cannot be the reason for the empty screen. The
// failed load must leave an error in the log and no half-made toast on screen or in the queue.
TEST_F(ToasterTest, AMissingTemplateIsReportedAndQueuesNothing) {
    Ready();
    toaster->_template = "UI/NoSuchToast";
    toaster->PopMessage("lost");
    EXPECT_TRUE(h.log.HasErrors());
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(Queue().empty());
}

TEST(ToasterAnchor, FollowsItsTargetThroughTheUpdateLoop) {
    engine::testing::Harness h;
    auto* targetObject = engine::SceneObject::Create("target");
    auto* target = targetObject->AddComponent<engine::RectTransform>();
    targetObject->transform()->setPosition({3, 4, 0});
    auto* layer = engine::SceneObject::Create("layer")->AddComponent<QXPackage::ToasterAnchor>();
    layer->target = target;
    h.Step();
    EXPECT_EQ(layer->transform()->position(), glm::vec3(3, 4, 0));
    // A second move shows that the position is followed on later updates and not just taken over
    // once. All three axes change, z included.
    targetObject->transform()->setPosition({-1, 2, 5});
    h.Step();
    EXPECT_EQ(layer->transform()->position(), glm::vec3(-1, 2, 5));
}

}  // namespace
