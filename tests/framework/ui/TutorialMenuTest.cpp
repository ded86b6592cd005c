// The tutorial menu layer: menus found by name over panels in registration
// order, the story menus paging their texts and pages, the story openers' flag
// test, and the back key and "Cancel" action that walk this layer in tutorials.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/fsm/Fsm.h"
#include "engine/input/InputActionAsset.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Flag.h"
#include "framework/IFlag.h"
#include "framework/ui/MenuImmediatly.h"
#include "framework/ui/MenuTuto.h"
#include "framework/ui/MenuTutoPage.h"
#include "framework/ui/TuFsmEntity.h"
#include "framework/ui/TutorialEntity.h"
#include "framework/ui/TutorialManager.h"
#include "framework/ui/TutorialMenuManager.h"
#include "framework/ui/TutorialMenuPanel.h"

namespace fwtest {
namespace {

using namespace QXPackage;

// Keeps the flags in memory. The fixture makes a new one for each test, so a flag set in one story
// test cannot refuse a story in the next.
struct Store : IFlag {
    std::vector<FlagEntity> array;
    std::vector<FlagEntity>& FlagArray() override { return array; }
};

// The story machine: counts the "NEXT" events it gets in its state names N0, N1, ...
std::string CountingMachine() {
    std::string states;
    // Each round adds one state and its way on: i = 0 gives N0 with NEXT leading to N1, and i = 4
    // gives N4 leading to N5.
    for (int i = 0; i < 5; ++i) {
        if (i) states += ",";
        states += R"({"name": "N)" + std::to_string(i) +
                  R"(", "actions": [], "transitions": [{"event": "NEXT", "to": "N)" + std::to_string(i + 1) +
                  R"("}]})";
    }
    // The chain ends here, as N5 has no way out. The state name is a true count for up to five
    // events; a sixth would still read N5.
    states += R"(,{"name": "N5", "actions": [], "transitions": []})";
    return R"({"type": "engine.Template", "root": {"name": "Story", "components": [{"type": "engine.Fsm",
        "fields": {"fsmName": "Story", "graph": {"fields": {"startState": "N0", "variables": [],
        "globalTransitions": [], "states": [)" +
           states + R"(]}}}}, {"type": "QXPackage.TuFsmEntity"}]}})";
}

// Sets up a flag store, the story machine and the menu layer. Tests add panels with Panel and
// story menus with StoryMenu, call Reregister so the layer sees the latter, and then open them by
// name.
class TutorialLayer : public ::testing::Test {
protected:
    TutorialLayer() {
        Flag::Instance = std::make_shared<Flag>(std::make_shared<Store>());
        // The resource has to be written before LoadTemplate asks for it by name on the next line.
        s.world.WriteResource("Story.json", CountingMachine());
        engine::Instantiate(engine::Resources::LoadTemplate("Story"));
        layer = TutorialMenuManager::Instance();
        s.world.h.Step();
    }
    // The flag instance is static, so without this reset the next test in the program would start
    // with this test's store.
    ~TutorialLayer() override { Flag::Instance.reset(); }

    TutorialMenuPanel* Panel(const std::string& name, const std::vector<std::string>& menus) {
        auto* o = engine::SceneObject::Create(name, s.root->transform());
        // The panel stays off until its menus are in place, because it registers with the layer
        // when it is enabled. The order of the names gives the pool index: {"X", "Y"} puts X at
        // menuPool[0] and Y at menuPool[1].
        o->SetActive(false);
        o->AddComponent<engine::RectTransform>();
        auto* panel = o->AddComponent<TutorialMenuPanel>();
        for (const auto& m : menus) {
            auto* child = engine::SceneObject::Create(m, o->transform());
            child->AddComponent<engine::RectTransform>();
            child->AddComponent<MenuImmediatlyCommon>()->backControl = MenuBackEventControlType::CloseMenu;
            // Switched off before the panel goes on, so that no menu is showing when the panel
            // registers.
            child->SetActive(false);
        }
        o->SetActive(true);
        return panel;
    }
    // A story menu with a 0.3 s opening on its own object.
    template <class T>
    T* StoryMenu(TutorialMenuPanel* panel, const std::string& name) {
        // The menu comes back switched off and not yet known to the layer. Callers finish its
        // texts, pages and label first, then call Reregister, and only then open it.
        auto* o = engine::SceneObject::Create(name, panel->transform());
        o->SetActive(false);
        o->AddComponent<engine::RectTransform>();
        auto* menu = o->AddComponent<T>();
        TweenTarget t;
        t.mainTarget = o->transform();
        t.useLocalScale = true;
        // The opening time leaves a stretch in which the menu is Opening and not yet Live. Tests
        // check presses within it, then step 0.4 s to get past it.
        t.openiningTime = 0.3f;
        t.closingTime = 0.1f;
        menu->menuTarget.push_back(t);
        menu->backControl = MenuBackEventControlType::InvokeBackEvent;
        panel->menuPool.clear();  // found again at the next registration
        return menu;
    }
    // Switching the panel off takes it out of the layer, and switching it on registers it again
    // with a newly filled pool.
    void Reregister(TutorialMenuPanel* panel) {
        panel->sceneObject()->SetActive(false);
        panel->sceneObject()->SetActive(true);
    }
    // Gives a readable text when there is no machine, so a check fails with a message instead of
    // following a null pointer.
    std::string StoryState() { return TuFsmEntity::fsm ? TuFsmEntity::fsm->activeStateName() : "(none)"; }
    // Opening counts as open and Closing does not, so a test can check right after an open or
    // close call without waiting for the tween.
    bool IsOpen(Menu* m) {
        return m->_MenuLifeStep() == MenuLifeStep::Opening || m->_MenuLifeStep() == MenuLifeStep::Live;
    }

    MenuScene s;
    TutorialMenuManager* layer = nullptr;
};

TEST_F(TutorialLayer, MenusAreFoundByNameInRegistrationOrder) {
    auto* first = Panel("PanelA", {"X", "Y"});
    auto* second = Panel("PanelB", {"X"});
    Menu* opened = layer->OpenMenu("X");
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->transform()->parent(), first->transform());
    Menu* other = second->menuPool[0].get();
    // OpenMenu picks the X of PanelA, registered first, so the one in PanelB is opened directly.
    // CloseMenu then has to close every X and not stop at the first.
    other->Open();
    layer->CloseMenu("X");
    EXPECT_FALSE(IsOpen(opened));
    EXPECT_FALSE(IsOpen(other));
    EXPECT_EQ(layer->OpenMenu("Missing"), nullptr);
    EXPECT_EQ(layer->FindMenu("Y"), first->menuPool[1].get());

    layer->OpenMenu("X");
    layer->OpenMenu("Y");
    // Checked without a frame in between: the objects themselves go inactive at once, with no
    // closing phase.
    layer->DisableAllMenu();
    EXPECT_FALSE(first->menuPool[0]->sceneObject()->activeSelf());
    EXPECT_FALSE(first->menuPool[1]->sceneObject()->activeSelf());

    first->sceneObject()->SetActive(false);  // a disabled panel leaves the layer
    EXPECT_EQ(layer->FindMenu("Y"), nullptr);
    // With PanelA gone, the search by name falls through to the X of PanelB.
    EXPECT_EQ(layer->FindMenu("X"), other);
}

TEST_F(TutorialLayer, AStoryMenuShowsItsTextsThenSendsItsEnd) {
    auto* panel = Panel("Story", {});
    auto* menu = StoryMenu<MenuTuto>(panel, "story1");
    auto* labelObject = engine::SceneObject::Create("Text", menu->transform());
    menu->tipText = labelObject->AddComponent<engine::Text>();
    menu->contentsCode = {"story.one", "story.two", "story.three"};
    menu->endAndClose = true;
    Reregister(panel);

    ASSERT_EQ(layer->OpenMenu("story1"), menu);
    EXPECT_EQ(menu->tipText->text, "story.one");
    menu->OnButtonNext();  // still opening: nothing
    EXPECT_EQ(menu->tipText->text, "story.one");
    s.world.h.StepSeconds(0.4f);
    ASSERT_EQ(menu->_MenuLifeStep(), MenuLifeStep::Live);
    menu->OnButtonNext();
    EXPECT_EQ(menu->tipText->text, "story.two");
    // The back event pages on just as the button does, here from the second text to the third.
    menu->OnBackEvent();
    EXPECT_EQ(menu->tipText->text, "story.three");
    // Showing the last text is not yet the end; it takes one more press to send NEXT.
    EXPECT_EQ(StoryState(), "N0");
    menu->OnButtonNext();
    EXPECT_EQ(StoryState(), "N1");
    // No time has passed since the press, so the 0.1 s closing tween set in StoryMenu is still
    // running.
    EXPECT_EQ(menu->_MenuLifeStep(), MenuLifeStep::Closing);
}

TEST_F(TutorialLayer, AStoryMenuWithoutTextsKeepsItsLabelAndEndsAtOnce) {
    auto* panel = Panel("Story", {});
    auto* menu = StoryMenu<MenuTuto>(panel, "story0");
    menu->tipText = engine::SceneObject::Create("Text", menu->transform())->AddComponent<engine::Text>();
    menu->tipText->text = "as authored";
    Reregister(panel);
    layer->OpenMenu("story0");
    s.world.h.StepSeconds(0.4f);
    // There are no texts to page through, so the first press on the live menu is already the end,
    // and the authored label is left alone.
    menu->OnButtonNext();
    EXPECT_EQ(menu->tipText->text, "as authored");
    EXPECT_EQ(StoryState(), "N1");
    menu->OnButtonNext();  // every press after the end sends it again
    EXPECT_EQ(StoryState(), "N2");
    // endAndClose was not set here, so the menu stays open however often the end is sent.
    EXPECT_EQ(menu->_MenuLifeStep(), MenuLifeStep::Live);
}

TEST_F(TutorialLayer, APageMenuWalksItsPagesAndNeverClosesItself) {
    auto* panel = Panel("Story", {});
    auto* menu = StoryMenu<MenuTutoPage>(panel, "comic");
    for (int i = 0; i < 3; ++i)
        menu->tab.objList.emplace_back(
            engine::SceneObject::Create("Page" + std::to_string(i), menu->transform()));
    Reregister(panel);
    layer->OpenMenu("comic");
    // Writes one digit per page in list order, so "010" means that only the second page shows.
    auto active = [&] {
        std::string out;
        for (auto& p : menu->tab.objList) out += p->activeSelf() ? "1" : "0";
        return out;
    };
    // Opening alone picks the first page and hides the other two, before any press.
    EXPECT_EQ(active(), "100");
    s.world.h.StepSeconds(0.4f);
    menu->OnButtonNext();
    EXPECT_EQ(active(), "010");
    menu->OnButtonNext();
    EXPECT_EQ(active(), "001");
    EXPECT_EQ(StoryState(), "N0");
    // The third press finds no page after the last one. It sends NEXT and leaves the menu live.
    menu->OnButtonNext();
    EXPECT_EQ(StoryState(), "N1");
    EXPECT_EQ(menu->_MenuLifeStep(), MenuLifeStep::Live);
}

TEST_F(TutorialLayer, StoriesOpenOnlyWhileTheirCheckFlagIsUnset) {
    auto* panel = Panel("Story", {"intro"});
    TutorialManager* tutorials = TutorialManager::Instance();
    Flag::Instance->SetFlag("introSeen", 1);
    EXPECT_FALSE(tutorials->CheckAndStartStory("intro", "introSeen", ""));
    EXPECT_FALSE(IsOpen(panel->menuPool[0].get()));
    // An empty flag name counts as unset, so nothing holds this story back.
    EXPECT_TRUE(tutorials->CheckAndStartStory("intro", "", ""));
    EXPECT_TRUE(IsOpen(panel->menuPool[0].get()));
    EXPECT_TRUE(tutorials->CheckAndStartTip("missing", "", ""));  // true even without such a menu
    Flag::Instance.reset();
    // The same arguments returned true above. Without a flag store the story is refused, even
    // though it names no flag to look up.
    EXPECT_FALSE(tutorials->CheckAndStartStory("intro", "", ""));
}

TEST_F(TutorialLayer, TheBackKeyWalksThisLayerOnlyInTutorials) {
    auto* panel = Panel("Story", {"tipA", "tipB"});
    s.Place("mainMenu");
    s.Wake();
    s.manager->OpenMenu<Menu>("mainMenu");
    Menu* tipA = layer->OpenMenu("tipA");
    Menu* tipB = layer->OpenMenu("tipB");

    s.world.h.Key(engine::KeyCode::Escape);  // no tutorial: the main menus take the key
    EXPECT_TRUE(IsOpen(tipB));
    // The press closed the main menu and left both tips open, so a key press is handled by one
    // layer only.
    EXPECT_EQ(s.Open(), std::vector<std::string>{});

    s.manager->OpenMenu<Menu>("mainMenu");
    TutorialManager* tutorials = TutorialManager::Instance();
    // Setting the entity by hand is enough to count as a running tutorial; no template or machine
    // is needed.
    tutorials->tutorialEntity = engine::SceneObject::Create("T1")->AddComponent<TutorialEntity>();
    s.world.h.Key(engine::KeyCode::Escape);
    EXPECT_FALSE(IsOpen(tipB));  // the last open menu of the last panel
    EXPECT_TRUE(IsOpen(tipA));
    // The main menu opened again above is still there, so the key did not reach it this time.
    EXPECT_EQ(s.Open(), std::vector<std::string>{"mainMenu"});
    (void)panel;
}

TEST_F(TutorialLayer, TheCancelActionCountsOnlyForARunningTutorial) {
    layer->sceneObject()->SetActive(false);
    // The asset is set while the manager is off, so that it is already in place when the manager
    // is enabled again.
    layer->_inputAsset = engine::InputActionAsset::Default();
    layer->sceneObject()->SetActive(true);
    auto* panel = Panel("Story", {"tipA"});
    Menu* tipA = layer->OpenMenu("tipA");
    TutorialManager* tutorials = TutorialManager::Instance();
    // A tip menu alone counts as tutorial time for the back key, but it is not a running tutorial,
    // so the action must not write its log line.
    tutorials->currnetTipMenu = tipA;
    s.world.h.Key(engine::KeyCode::Escape);  // the key alone closes the tip
    EXPECT_FALSE(IsOpen(tipA));
    EXPECT_FALSE(s.world.h.log.Contains("tutorial back"));

    tutorials->currnetTipMenu = nullptr;
    // The two conditions are swapped: no tip menu is set and an entity is, so the log line now
    // comes from the running tutorial alone.
    tutorials->tutorialEntity = engine::SceneObject::Create("T1")->AddComponent<TutorialEntity>();
    layer->OpenMenu("tipA");
    s.world.h.Key(engine::KeyCode::Escape);
    EXPECT_TRUE(s.world.h.log.Contains("tutorial back"));
    EXPECT_FALSE(IsOpen(tipA));
    (void)panel;
}

}  // namespace
}  // namespace fwtest
