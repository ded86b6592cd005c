// The sample scenes as a developer meets them with `vorlane --scene SampleMain`:
// the sample's own flow opens the first menu, its buttons (tapped on screen)
// go to the options and back, to the second scene with the bundle's sprite and
// back, and open the sample dialog; buttons do nothing while their menu moves.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StartupHooks.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareDevice.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/FsmEntity.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/TabImageColor.h"
#include "framework/ui/TabPosition.h"
#include "framework/ui/TabSelect.h"
#include "samples/sample/SampleFlowHolder.h"
#include "samples/sample/SampleMenuAudio.h"
#include "samples/sample/SampleMenuCostUI.h"
#include "samples/sample/SampleMenuMain.h"
#include "samples/sample/SampleMenuOption.h"
#include "samples/sample/SampleMenuSub.h"
#include "samples/sample/SampleMenuTab.h"
#include "samples/sample/SampleMenuText.h"
#include "samples/sample/SampleModalMenu.h"

namespace {

using namespace QXPackage;
using namespace QXPackage::Sample;

// Boots the sample program headless, drives it with taps and direct handler calls, and reads the
// outcome from the menus, the active scene and the log. Menus open and close over several frames,
// so the tests poll with StepUntil instead of expecting a change at once. Flow() gives the active
// state's name, or an empty string when no state machine is current; paired with Live() it tells
// that a change of state has been made and its menu has finished opening.
std::string Flow() {
    return FsmEntity::currentFsm ? FsmEntity::currentFsm->activeStateName() : "";
}

// A missing instance counts as not live, so this can be polled before the menu has been created.
template <class M>
bool Live() {
    M* m = M::Instance();
    return m && m->_MenuLifeStep() == MenuLifeStep::Live;
}

class SampleScenes : public ::testing::Test {
protected:
    // Headless mode and the screen size are set before Boot, so the first scene already starts
    // with them. Picture uses a device of the same 1280 by 720 size.
    void SetUp() override {
        engine::Application::setHeadless(true);
        engine::Application::SetScreen(1280, 720, 0);
        engine::StartupHooks::Boot("SampleMain");
    }

    // The condition is tested before each step, so one that already holds costs no frame. It is
    // tested once more after the last step, so a change made by the final frame still counts. The
    // default limit is 600 frames.
    bool StepUntil(const std::function<bool()>& test, int frames = 60 * 10) {
        for (int i = 0; i < frames; ++i) {
            if (test()) return true;
            h.Step();
        }
        return test();
    }
    // Finds the button by its path below the menu and touches the centre of its world rectangle.
    // The button must be active in the hierarchy, so a hidden one fails here with its path in the
    // message. An ASSERT in a helper leaves only the helper; the calling test carries on to its
    // next check.
    void Tap(engine::Component* menu, const std::string& path) {
        ASSERT_NE(menu, nullptr) << path;
        engine::Transform* t = menu->transform()->Find(path);
        ASSERT_NE(t, nullptr) << path;
        ASSERT_TRUE(t->sceneObject()->activeInHierarchy()) << path;
        h.Touch(t->sceneObject()->GetComponent<engine::RectTransform>()->WorldRect().center());
    }
    // Draws the screen as it stands; kept under VORLANE_DOCS_DIR when that names a folder.
    void Picture(const std::string& file) {
        engine::SoftwareDevice device(1280, 720);
        engine::Renderer::SetDevice(&device);
        // The frames must run while the device is set, since the picture is saved from what they
        // draw into it.
        h.Step(2);
        auto path = h.dir() / file;
        EXPECT_TRUE(engine::Screenshot::SavePng(device, path.string()));
        if (const char* docs = std::getenv("VORLANE_DOCS_DIR"))
            std::filesystem::copy_file(path, std::filesystem::path(docs) / file,
                                       std::filesystem::copy_options::overwrite_existing);
        // The device is local to this function, so the renderer has to drop its pointer before the
        // device goes out of scope. The save is checked with EXPECT, which does not return early
        // the way ASSERT would.
        engine::Renderer::SetDevice(nullptr);
    }
    // Both conditions are needed: the flow is already in "Main" while the menu is still opening,
    // and a tap at that time would do nothing.
    void ToMainMenu() {
        ASSERT_TRUE(StepUntil([] { return Flow() == "Main" && Live<SampleMenuMain>(); })) << Flow();
    }

    engine::testing::Harness h;
};

TEST_F(SampleScenes, TheButtonsWalkOptionsAndTheSecondSceneAndComeBack) {
    ToMainMenu();
    Picture("sample-menus.png");
    Tap(SampleMenuMain::Instance(), "Window/Option");
    ASSERT_TRUE(StepUntil([] { return Flow() == "Option" && Live<SampleMenuOption>(); })) << Flow();
    Tap(SampleMenuOption::Instance(), "Window/Back");
    ASSERT_TRUE(StepUntil([] { return Flow() == "Main" && Live<SampleMenuMain>(); })) << Flow();
    EXPECT_FALSE(Live<SampleMenuOption>());

    // Capturing starts after the options round trip, so the log checks below judge only the trip
    // to the second scene and back.
    engine::LogCapture log;
    Tap(SampleMenuMain::Instance(), "Window/NextScene");
    ASSERT_TRUE(StepUntil([] { return Flow() == "Sub" && Live<SampleMenuSub>(); })) << Flow();
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "SampleSub");
    SampleMenuSub* sub = SampleMenuSub::Instance();
    ASSERT_TRUE(sub->atlas);
    ASSERT_TRUE(sub->img && sub->img->sprite);
    EXPECT_EQ(sub->img->sprite->name(), "ship-sample");
    auto* shipRect = sub->img->sceneObject()->GetComponent<engine::RectTransform>();
    EXPECT_EQ(shipRect->sizeDelta, glm::vec2(64, 64));  // its native size
    EXPECT_TRUE(log.Contains("opening"));
    EXPECT_TRUE(log.Contains("live"));
    Picture("sample-second-scene.png");

    Tap(sub, "Window/Prev");
    ASSERT_TRUE(StepUntil([] { return Flow() == "Main" && Live<SampleMenuMain>(); })) << Flow();
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "SampleMain");
    h.Step();
    // The scene's own copy of the flow gave way to the one kept from the start.
    EXPECT_EQ(engine::FindObjectsOfType<SampleFlowHolder>().size(), 1u);
    // The only error lines are the file sample's: no "dataSample" has been saved yet.
    for (auto& line : log.Lines())
        if (line.level == engine::LogLevel::Error)
            EXPECT_TRUE(line.text.find("dataSample") != std::string::npos ||
                        line.text.find("load original resource") != std::string::npos)
                << line.text;
}

TEST_F(SampleScenes, TheSoundCostAndTabSamplesWork) {
    ToMainMenu();
    auto sounds = engine::FindObjectsOfType<SampleMenuAudio>();
    ASSERT_EQ(sounds.size(), 1u);
    SampleMenuAudio* audio = sounds[0];
    ASSERT_EQ(audio->audioName.size(), 3u);
    EXPECT_EQ(audio->clip.size(), 3u);
    for (auto& c : audio->clip) EXPECT_TRUE(c) << "every sound of the list is registered";
    // Both buttons walk the one list, wrapping after the last name.
    const struct {
        const char* button;
        int indexAfter;
    } presses[] = {{"Sound", 1}, {"Spawned", 2}, {"Sound", 0}};
    // Each press builds on the one before: with three names the index goes 1, 2 and then back to
    // 0. The index is read straight after Tap, without a further Step.
    for (auto p : presses) {
        Tap(audio, p.button);
        EXPECT_EQ(audio->audioIndex, p.indexAfter) << p.button;
    }

    auto costs = engine::FindObjectsOfType<SampleMenuCostUI>();
    ASSERT_EQ(costs.size(), 1u);
    SampleMenuCostUI* c = costs[0];
    EXPECT_EQ(c->costText.costText->text, "1,500");
    EXPECT_EQ(c->costText2.costText->text, "30");
    // The last two labels are checked only for having text and for differing from each other, so
    // their wording can change without breaking the test.
    EXPECT_FALSE(c->costText3.costText->text.empty()) << "free has its own word";
    EXPECT_FALSE(c->costText4.costText->text.empty()) << "so has not available";
    EXPECT_NE(c->costText3.costText->text, c->costText4.costText->text);
    // The settings name no cost atlas, so no icon shows rather than an empty square.
    for (auto* t : {&c->costText, &c->costText2, &c->costText3, &c->costText4})
        EXPECT_FALSE(t->typeImage->sceneObject()->activeSelf());

    // The three tabs follow one looping curve: a second each, then round again.
    auto tabs = engine::FindObjectsOfType<SampleMenuTab>();
    ASSERT_EQ(tabs.size(), 1u);
    // A tab of another type makes the cast give null, and the ASSERT below then stops the test
    // before a pointer is used.
    auto* colours = dynamic_cast<TabImageColor*>(tabs[0]->imgTab.get());
    auto* numbers = dynamic_cast<TabSelect*>(tabs[0]->numTab.get());
    auto* marker = dynamic_cast<TabPosition*>(tabs[0]->posTab.get());
    ASSERT_TRUE(colours && numbers && marker);
    // True only when the colours, the numbers and the marker all agree on tab k. A tab that has
    // switched only in part gives false, and StepUntil keeps waiting.
    auto showing = [&](int k) {
        for (int i = 0; i < 3; ++i) {
            // Comparing both sides with i == k catches a missing highlight on tab k as well as an
            // extra one on another tab.
            if ((colours->targetList[i]->color == colours->activeColor) != (i == k)) return false;
            if (numbers->objList[i]->activeSelf() != (i == k)) return false;
        }
        auto at = [](engine::Transform* t) {
            return t->GetComponent<engine::RectTransform>()->anchoredPosition;
        };
        // The positions are compared exactly, so the marker must have arrived at the target and
        // not merely be close to it.
        return at(marker->target.get()) == at(marker->targetList[k].get());
    };
    // Ending on 0 proves the wrap from the last tab to the first. At 60 frames a second the limit
    // of 90 frames is 1.5 s: enough for one change of tab, but less than a full round of three.
    for (int k : {1, 2, 0}) EXPECT_TRUE(StepUntil([&] { return showing(k); }, 90)) << "tab " << k;
}

TEST_F(SampleScenes, TheMainMenusButtonsDoNothingWhileItOpensOrCloses) {
    ASSERT_TRUE(StepUntil([] { return SampleMenuMain::Instance() != nullptr; }));
    SampleMenuMain* menu = SampleMenuMain::Instance();
    // The short limit of 5 frames catches the menu early, while it is still opening.
    ASSERT_TRUE(StepUntil([&] { return menu->_MenuLifeStep() == MenuLifeStep::Opening; }, 5));
    // The handlers are called directly, so the test does not depend on whether a touch would reach
    // a button of a moving menu.
    menu->OnButtonOption();
    menu->OnButtonNextScene();
    menu->OnButtonModal();
    // One frame gives a wrongly started change the chance to show before the checks.
    h.Step();
    EXPECT_EQ(Flow(), "Main");
    EXPECT_EQ(SampleModalMenu::Instance(), nullptr);

    ASSERT_TRUE(StepUntil([] { return Live<SampleMenuMain>(); }));
    // The menu is closed through the manager and not by a button, so the flow stays in "Main"
    // while the menu is closing. Any change of state after this would come from the handler call
    // below.
    MenuManager::Instance()->CloseMenu<SampleMenuMain>(menu->sceneObject());
    ASSERT_EQ(menu->_MenuLifeStep(), MenuLifeStep::Closing);
    menu->OnButtonOption();
    h.Step();
    EXPECT_EQ(Flow(), "Main");
}

TEST_F(SampleScenes, TheDialogShowsItsTextsAndEachButtonLogsItsAnswer) {
    struct Case {
        const char* button;
        const char* logged;
    };
    for (Case c : {Case{"Window/Yes", "Yes"}, Case{"Window/No", "No"}, Case{"Window/Sub", "Cancel"}}) {
        SCOPED_TRACE(c.button);
        // Each round waits for the main menu again, because the previous round ended with a dialog
        // closing over it.
        ToMainMenu();
        Tap(SampleMenuMain::Instance(), "Window/Modal");
        ASSERT_TRUE(StepUntil([] { return Live<SampleModalMenu>(); }));
        SampleModalMenu* modal = SampleModalMenu::Instance();
        EXPECT_EQ(modal->messageText->text, "Sample modal contents.");
        EXPECT_EQ(modal->yesText->text, "Yes");
        EXPECT_EQ(modal->noText->text, "No");
        EXPECT_EQ(modal->subText->text, "Cancel");
        // A new capture for each round keeps the answers of earlier rounds out of the count.
        engine::LogCapture log;
        Tap(modal, c.button);
        ASSERT_TRUE(StepUntil([&] { return modal->_MenuLifeStep() == MenuLifeStep::Dead; }));
        int answers = 0;
        // Whole lines are compared, so a longer line that merely contains one of the words is not
        // counted. A wrong answer fails on its text, and a missing or doubled one fails on the
        // count.
        for (auto& line : log.Lines())
            if (line.text == "Yes" || line.text == "No" || line.text == "Cancel") {
                EXPECT_EQ(line.text, c.logged);
                ++answers;
            }
        EXPECT_EQ(answers, 1);
    }
}

TEST_F(SampleScenes, TheTextSampleShowsTagTestAndWalksTheLanguages) {
    ToMainMenu();
    auto* sample = engine::FindObjectOfType<SampleMenuText>();
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->tmText->text, "<color=#FFB040>1st Color</color> inside a colour tag");
    EXPECT_EQ(sample->text->text, "<color=#FFB040>2nd Color</color> inside a colour tag");
    struct Step {
        const char* from;
        const char* to;
    };
    // The cycle runs korean, english, arabic and back to korean. A code outside it, such as
    // japanese, leads to korean as well.
    for (Step s : {Step{"korean", "english"}, Step{"english", "arabic"}, Step{"arabic", "korean"},
                   Step{"japanese", "korean"}, Step{"", "korean"}})
        EXPECT_EQ(SampleMenuText::NextLanguage(s.from), s.to) << s.from;
    // Starting from the last language of the cycle, a single tap has to take the wrap back to
    // korean.
    sample->lanCode = "arabic";
    Tap(SampleMenuMain::Instance(), "Window/Language");
    h.Step();
    EXPECT_EQ(sample->lanCode, "korean");
    // The colour tag is the same as before the change; only the sentence around it follows the
    // language.
    EXPECT_EQ(sample->tmText->text, "<color=#FFB040>1st Color</color> 색상 태그 안");
}

}  // namespace
