// The menu manager: finding and pooling menus, the open list, the back walk,
// always-on-top order, closing everything, panels and their canvases, the
// warm-up batches and the named button registry.
#include "framework/ui/MenuManager.h"

#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/ui/BackProcHandler.h"
#include "framework/ui/IMenuManagerEventHandler.h"
#include "framework/ui/MenuWithTween.h"

namespace fwtest {
namespace {

using namespace QXPackage;
using Back = MenuBackEventControlType;
using Names = std::vector<std::string>;

// Put on a menu's object, it counts how often the back key is passed on to that menu instead of
// closing it.
class BackCounter : public engine::Behaviour, public IMenuManagerEventHandler {
public:
    int backs = 0;
    void OnBackEvent() override { ++backs; }
};

// Stands in for a game's own back handler. False means that the key was not taken and the manager
// may go on to its default menu.
class Refusing : public BackProcHandler {
public:
    int asked = 0;
    bool take = false;
    bool Handler() override {
        ++asked;
        return take;
    }
};

TEST(MenuManager, MenusUnderThePanelsArePooledSilentAndNothingIsOpen) {
    MenuScene s;
    auto* a = s.Place("A");
    s.Place("B", 1);
    auto* menus = s.Wake();
    EXPECT_EQ(menus->menuPanel.size(), 3u);
    // The pool holds the menus found under the panels when the manager wakes, whichever panel they
    // are under.
    EXPECT_EQ(menus->_menuPool.size(), 2u);
    // A menu placed in the scene is active until the manager wakes; pooling it switches it off
    // without opening it.
    EXPECT_FALSE(a->sceneObject()->activeSelf());
    EXPECT_EQ(menus->GetMenuPanelIndex("B"), 1);
    EXPECT_EQ(menus->GetMenuPanelIndex("none"), -1);
    EXPECT_TRUE(s.Open().empty());
    EXPECT_EQ(IMenuService::Current(), menus);
}

TEST(MenuManager, OpeningOneNameTwiceKeepsItOnceInTheOpenList) {
    MenuScene s;
    auto* a = s.Place("A");
    auto* menus = s.Wake();
    EXPECT_EQ(menus->OpenMenu<Menu>("A"), a);
    EXPECT_EQ(menus->OpenMenu<Menu>("A"), a);  // refused, still returned
    EXPECT_EQ(s.Open(), Names{"A"});
    EXPECT_EQ(a->_MenuLifeStep(), MenuLifeStep::Live);
}

TEST(MenuManager, AnUnknownNameOpensNothingAndSaysSo) {
    MenuScene s;
    auto* menus = s.Wake();
    EXPECT_EQ(menus->OpenMenu<Menu>("nowhere"), nullptr);
    EXPECT_TRUE(s.world.h.log.Contains("no menu 'nowhere'"));
    // Closing a menu or changing the state of one that does not exist must pass quietly and must
    // not put anything into the pool.
    menus->CloseMenu<Menu>("nowhere");
    menus->StateChangeMenu<Menu>(3, "nowhere");
    EXPECT_TRUE(menus->_menuPool.empty());
}

TEST(MenuManager, AMenuFromTheResourceFolderIsCopiedUnderTheMainPanelAndPooled) {
    MenuScene s;
    // The template's file is written before the manager wakes, and nothing is built from it until
    // the menu is asked for.
    s.world.WriteResource("Menu/settings.json", MenuTemplate("settings"));
    auto* menus = s.Wake();
    menus->ChangeMainPanel(1);
    auto* m = menus->OpenMenu<Menu>("settings");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->sceneObject()->name(), "settings");
    EXPECT_EQ(m->transform()->parent(), s.panels[1]->transform());
    // The index is that of the panel in use when the copy was made, and it stays so after the main
    // panel changes.
    EXPECT_EQ(menus->GetMenuPanelIndex("settings"), 1);
    // Found again in the pool: no second copy, even under another main panel.
    menus->CloseMenu<Menu>("settings");
    menus->ChangeMainPanel(0);
    EXPECT_EQ(menus->OpenMenu<Menu>("settings"), m);
    // One child under panel 1 and none under panel 0: the second opening used the pooled menu and
    // did not move it.
    EXPECT_EQ(s.Children(1), Names{"settings"});
    EXPECT_TRUE(s.Children(0).empty());
}

TEST(MenuManager, AMenuIsFoundByItsRootNameAndOnlyItsOwnTemplateIsBuilt) {
    MenuScene s;
    // File names need not be the menus' names; a root that does not begin with its
    // name is still found (by building it).
    s.world.WriteResource("Menu/first.json", MenuTemplate("settings"));
    s.world.WriteResource(
        "Menu/Sub/second.json",
        R"({"type": "engine.Template", "root": {"components": [{"type": "engine.RectTransform"},
                              {"type": "QXPackage.MenuImmediatlyCommon"}], "name": "late"}})");
    // Building this one logs an error: it must not be built for another menu.
    s.world.WriteResource("Menu/third.json", R"({"type": "engine.Template", "root": {"name": "shop",
        "components": [{"type": "engine.RectTransform"}, {"type": "NoSuchComponent"}]}})");
    auto* menus = s.Wake();
    // Neither menu is named after its file: the first is in first.json, the second in a subfolder
    // with its name written after the components.
    ASSERT_NE(menus->OpenMenu<Menu>("settings"), nullptr);
    ASSERT_NE(menus->OpenMenu<Menu>("late"), nullptr);
    EXPECT_EQ(menus->OpenMenu<Menu>("first"), nullptr) << "the file name is not the menu's name";
    EXPECT_FALSE(s.world.h.log.Contains("NoSuchComponent")) << "the shop was built for nothing";
    Names all;
    // An empty name asks for every template, so the broken one is now built too and logs its
    // error.
    for (engine::SceneObject* t : MenuManager::MenuTemplates("")) all.push_back(t->name());
    // Sub/second.json comes before first.json, since a capital S sorts before a small f; hence
    // late stands before settings.
    EXPECT_EQ(all, (Names{"late", "settings"})) << "in path order; the broken one does not load";
    EXPECT_TRUE(s.world.h.log.Contains("NoSuchComponent")) << "asked for all, all are built";
}

TEST(MenuManager, AModalOpensUnderTheModalPanelOrTheMainOneWithoutIt) {
    // The second pass leaves the modal panel unset, which makes the main panel, index 0, take its
    // place.
    for (bool withModal : {true, false}) {
        MenuScene s;
        s.world.WriteResource("Menu/ask.json", MenuTemplate("ask"));
        auto* menus = s.Wake(withModal);
        auto* m = menus->OpenModalMenu<Menu>("ask");
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->transform()->parent(), s.panels[withModal ? 2 : 0]->transform());
        EXPECT_EQ(menus->mainMenuPanel.get(), s.panels[0]);  // back to the panel in use
    }
}

TEST(MenuManager, InstantMenusLeaveThePoolWhenTheyCloseThroughTheManager) {
    MenuScene s;
    s.world.WriteResource("Menu/toast.json", MenuTemplate("toast", "QXPackage.MenuImmediatlyCommon",
                                                          R"({"menuLifeType": "Instant"})"));
    auto* menus = s.Wake();
    auto* m = menus->OpenMenu<Menu>("toast");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(menus->_menuPool.size(), 1u);
    // The pool entry goes in the call itself, but the object lasts until the next step. A new
    // opening in between therefore cannot pick up the dying menu.
    menus->CloseMenu<Menu>(m->sceneObject());
    EXPECT_TRUE(menus->_menuPool.empty());
    EXPECT_EQ(menus->GetMenuPanelIndex("toast"), -1);
    s.world.h.Step();
    EXPECT_TRUE(s.Children(0).empty());
}

// The walk starts at the menu opened last. One with NoBackEvent is passed over; the first that
// closes or hears the key ends the walk.
TEST(MenuManager, TheBackKeyActsOnTheTopmostMenuThatTakesIt) {
    struct Case {
        Back a;
        Back b;
        Names openAfter;
        int backsOnA;
    } cases[] = {
        {Back::CloseMenu, Back::NoBackEvent, {"B"}, 0},
        {Back::InvokeBackEvent, Back::CloseMenu, {"A"}, 0},
        {Back::InvokeBackEvent, Back::NoBackEvent, {"A", "B"}, 1},
    };
    // Case one: B is passed over and A closes. Case two: B closes and A hears nothing. Case three:
    // B is passed over and A hears the key once, with both still open.
    for (const Case& c : cases) {
        MenuScene s;
        auto* a = s.Place("A", 0, c.a);
        auto* counter = a->sceneObject()->AddComponent<BackCounter>();
        s.Place("B", 0, c.b);
        auto* menus = s.Wake();
        // The order of opening matters: B has to come second to be the topmost.
        menus->OpenMenu<Menu>("A");
        menus->OpenMenu<Menu>("B");
        s.world.h.Key(engine::KeyCode::Escape);
        EXPECT_EQ(s.Open(), c.openAfter);
        EXPECT_EQ(counter->backs, c.backsOnA);
    }
}

TEST(MenuManager, TheBackKeyIsIgnoredWhileBlockedLoadingOrForcedOff) {
    // Blockers 0 and 1 are static flags, 2 is the manager's forced mode; each is tried alone, on a
    // menu that the key would otherwise close.
    for (int blocker = 0; blocker < 3; ++blocker) {
        MenuScene s;
        s.Place("A");
        auto* menus = s.Wake();
        menus->OpenMenu<Menu>("A");
        if (blocker == 0) MenuManager::blockBackEvent = true;
        if (blocker == 1) MenuManager::addressMenuLoading = true;
        if (blocker == 2) menus->ForcedDisable();
        s.world.h.Key(engine::KeyCode::Escape);
        EXPECT_EQ(s.Open(), Names{"A"});
        // The flags are static and outlast the scene, so they are put back before the next pass.
        MenuManager::blockBackEvent = MenuManager::addressMenuLoading = false;
    }
}

TEST(MenuManager, WithNothingToActOnTheBackKeyOpensTheDefaultBackMenuOnce) {
    MenuScene s;
    // Both menus take no back event, so the walk finds nothing and the key reaches the handler and
    // then the default menu.
    s.Place("hud", 0, Back::NoBackEvent);
    s.Place("pause", 0, Back::NoBackEvent);
    auto* menus = s.Wake();
    auto* proc = menus->sceneObject()->AddComponent<Refusing>();
    menus->backProc = proc;
    menus->defaultBackEventMenu = "pause";
    menus->OpenMenu<Menu>("hud");
    menus->BackEventProc();
    EXPECT_EQ(s.Open(), (Names{"hud", "pause"}));
    EXPECT_TRUE(s.world.h.log.Contains("call back!"));
    menus->BackEventProc();  // pause is open and takes no back: nothing changes
    EXPECT_EQ(s.Open(), (Names{"hud", "pause"}));
    // The handler was asked the second time too, although the default menu was already open.
    EXPECT_EQ(proc->asked, 2);
    // A handler that takes the key keeps the default menu shut.
    menus->CloseMenu<Menu>("pause");
    proc->take = true;
    menus->BackEventProc();
    // The handler said yes, so pause stays shut.
    EXPECT_EQ(s.Open(), Names{"hud"});
}

// Three conditions are tried: with the option on and the game running the menu opens; without the
// option, or with a time scale of 0 as in a paused game, it does not.
TEST(MenuManager, ComingBackToTheAppOpensTheDefaultBackMenuOnlyWhenAskedAndTheGameRuns) {
    struct Case {
        bool enabled;
        float timeScale;
        bool opens;
    } cases[] = {{true, 1, true}, {false, 1, false}, {true, 0, false}};
    for (const Case& c : cases) {
        MenuScene s;
        s.Place("pause", 0, Back::NoBackEvent);
        auto* menus = s.Wake();
        menus->defaultBackEventMenu = "pause";
        menus->enableGetAppFocusMenu = c.enabled;
        engine::Time::setTimeScale(c.timeScale);
        // Focus has to be lost first, since it is the return that opens the menu.
        engine::Runtime::Get().SetApplicationFocus(false);
        engine::Runtime::Get().SetApplicationFocus(true);
        EXPECT_EQ(s.Open() == Names{"pause"}, c.opens) << c.enabled << " " << c.timeScale;
        // The time scale is global, so it goes back to 1 before the next case and the next test.
        engine::Time::setTimeScale(1);
    }
}

TEST(MenuManager, AlwaysTopMenusStayAboveTheOthersTheLaterOneHighest) {
    MenuScene s;
    auto* t1 = s.Place("T1");
    auto* t2 = s.Place("T2");
    s.Place("N");
    // Set before the manager wakes, so the type is known from the first opening on.
    t1->menuIndexType = t2->menuIndexType = MenuIndexType::AlwaysTop;
    auto* menus = s.Wake();
    menus->OpenMenu<Menu>("T1");
    menus->OpenMenu<Menu>("T2");
    // The ordinary menu is opened last and would be the highest; it must slip below both of the
    // others.
    menus->OpenMenu<Menu>("N");
    s.world.h.Step();
    EXPECT_EQ(s.Open(), (Names{"N", "T1", "T2"}));
    // The order of the children decides what is drawn on top, so it has to match the open list.
    EXPECT_EQ(s.Children(0), (Names{"N", "T1", "T2"}));
}

TEST(MenuManager, CloseAllAsksAllButTheFirstPooledMenuAndDisableAllSilencesEveryOne) {
    MenuScene s;
    auto* a = s.Place("A");
    auto* b = s.Place("B");
    auto* c = s.Place("C");
    auto* menus = s.Wake();
    for (const char* n : {"A", "B", "C"}) menus->OpenMenu<Menu>(n);
    // The open list is emptied whole, even though A, at index 0 of the pool, is not asked to close
    // and stays Live.
    menus->CloseAllMenuInPool();
    EXPECT_TRUE(s.Open().empty());
    EXPECT_EQ(a->_MenuLifeStep(), MenuLifeStep::Live);  // index 0 is never asked
    EXPECT_EQ(b->_MenuLifeStep(), MenuLifeStep::Dead);
    EXPECT_EQ(c->_MenuLifeStep(), MenuLifeStep::Dead);

    // B and C open afresh while A is still Live, so the next call meets three Live menus.
    for (const char* n : {"A", "B", "C"}) menus->OpenMenu<Menu>(n);
    // Unlike the call above it starts at index 0 and leaves nobody out: the three menus are Dead
    // and switched off at once.
    menus->DisableAllMenuInPool();
    EXPECT_TRUE(s.Open().empty());
    for (Menu* m : {static_cast<Menu*>(a), static_cast<Menu*>(b), static_cast<Menu*>(c)}) {
        EXPECT_EQ(m->_MenuLifeStep(), MenuLifeStep::Dead);
        EXPECT_FALSE(m->sceneObject()->activeSelf());
    }
}

TEST(MenuManager, SoloPanelLeavesTheModalCanvasAloneAndForcedModeFreezesTheCanvases) {
    MenuScene s;
    auto* menus = s.Wake();
    // Off beforehand, so that a solo call that wrongly switched the modal canvas on would show.
    s.panels[2]->usedCanvas->setEnabled(false);
    menus->SoloPanelCanvas(1);
    EXPECT_FALSE(s.panels[0]->usedCanvas->enabled());
    EXPECT_TRUE(s.panels[1]->usedCanvas->enabled());
    EXPECT_FALSE(s.panels[2]->usedCanvas->enabled());
    menus->ForcedDisable();
    // In forced mode a request for a single canvas has no effect, and it is not made up for later:
    // panel 0 is still off after ForcedEnable().
    menus->SetActivePanelCanvas(0, true);
    EXPECT_FALSE(s.panels[0]->usedCanvas->enabled());
    menus->ForcedEnable();
    EXPECT_TRUE(s.panels[1]->usedCanvas->enabled());
    // The modal canvas was off before the forced mode and is on after it: leaving the mode brings
    // back the solo panel and the modal one, not the former state.
    EXPECT_TRUE(s.panels[2]->usedCanvas->enabled());
    EXPECT_FALSE(s.panels[0]->usedCanvas->enabled());
    EXPECT_TRUE(s.world.h.log.Contains("soloIndex >>>>>>1 / 3"));
}

TEST(MenuManager, TheTopMenuOfThePanelsSkipsPanelZero) {
    MenuScene s;
    s.Place("base", 0);
    s.Place("quiet", 1, Back::NoBackEvent);
    auto* menus = s.Wake();
    menus->OpenMenu<Menu>("base");
    // A menu is open, but under panel 0, and that does not count here.
    EXPECT_EQ(menus->GetTopMenuOfPanel(false), nullptr);
    menus->OpenMenu<Menu>("quiet");
    ASSERT_NE(menus->GetTopMenuOfPanel(false), nullptr);
    EXPECT_EQ(menus->GetTopMenuOfPanel(false)->sceneObject()->name(), "quiet");
    // With true, menus that take no back event are passed over as well, so quiet is no longer
    // found.
    EXPECT_EQ(menus->GetTopMenuOfPanel(true), nullptr);
}

// Seven menus go in batches of 3, 3 and 1. A batch is active for one frame and goes off as the
// next comes on, so the fourth frame has none left.
TEST(MenuManager, WarmUpGoesThroughThePoolThreeMenusAFrame) {
    MenuScene s;
    std::vector<Menu*> seven;
    for (int i = 0; i < 7; ++i) seven.push_back(s.Place("m" + std::to_string(i)));
    auto* menus = s.Wake();
    int called = 0;
    menus->PrecalculationMenu([&] { ++called; });
    // One digit for each menu in the order of placing, which makes a frame readable as a single
    // string.
    auto active = [&] {
        std::string out;
        for (auto* m : seven) out += m->sceneObject()->activeSelf() ? '1' : '0';
        return out;
    };
    std::vector<std::string> frames;
    // One frame more than the work takes, to show that nothing starts again and the callback is
    // not called a second time.
    for (int f = 0; f < 5; ++f) {
        s.world.h.Step();
        frames.push_back(active());
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"1110000", "0001110", "0000001", "0000000", "0000000"}));
    EXPECT_EQ(called, 1);
}

TEST(MenuManager, ANamedButtonClicksOnlyWhileItLives) {
    MenuScene s;
    auto* menus = s.Wake();
    auto* o = engine::SceneObject::Create("go");
    auto* button = o->AddComponent<engine::Button>();
    int clicks = 0;
    std::vector<std::string> raised;
    button->onClick.AddListener([&] { ++clicks; });
    // The event is static and the listener refers to a local vector, so it has to be removed
    // before the test ends.
    MenuManager::OnNamedButtonClick +=
        QXListener<std::string>(&raised, [&](std::string n) { raised.push_back(n); });
    menus->RegisterNamedButton("go", button);
    menus->ClickNamedButton("go");
    engine::Destroy(o);
    // Destruction takes effect with the step; after it the manager holds a name whose button is
    // gone.
    s.world.h.Step();
    menus->ClickNamedButton("go");
    menus->ClickNamedButton("never");
    // Of three clicks one counts: the second met a dead button and the third an unknown name.
    // Neither raised the event.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(raised, Names{"go"});
    // The name stays registered after the button has died, so having a name does not mean having a
    // button: callers must check the pointer.
    EXPECT_TRUE(menus->HasNamedButton("go"));
    EXPECT_EQ(menus->GetNamedButton("go"), nullptr);
    MenuManager::OnNamedButtonClick.RemoveAllListener();
}

TEST(MenuManager, NamedUIGoesBackToItsParentAndPlace) {
    MenuScene s;
    auto* menus = s.Wake();
    auto* parent = engine::SceneObject::Create("bar");
    engine::SceneObject::Create("first", parent->transform());
    auto* ui = engine::SceneObject::Create("build", parent->transform());
    engine::SceneObject::Create("last", parent->transform());
    auto* overlay = engine::SceneObject::Create("overlay");
    // Parent and place are noted here, so the call has to come before the element is moved. It
    // stands between two others, at index 1, which tells its old place from the first and the
    // last.
    menus->RegisterNamedUI("build", parent->transform(), ui->transform());
    menus->ReparentTo("build", overlay->transform(), false);
    EXPECT_EQ(ui->transform()->parent(), overlay->transform());
    menus->ReparentToOrigin("build");
    EXPECT_EQ(ui->transform()->parent(), parent->transform());
    EXPECT_EQ(ui->transform()->GetSiblingIndex(), 1);
    // An unknown name gives an entry with an empty element instead of failing.
    EXPECT_FALSE(menus->GetNamedUI("none").ui);
}

// A screen-set change from depth 1 to depth 2 as the scene graph's package action
// runs it: the menus that leave close with reversed tweens, the new ones open
// forward, a menu of both sets stays open, and the reversed flag comes back.
TEST(MenuManager, APackageFromDepthOneToTwoClosesReversedAndOpensForward) {
    MenuScene s;
    auto slide = [&](const std::string& name) {
        auto* o = engine::SceneObject::Create(name, s.panels[0]->transform());
        // Off while it is put together, so that the tween target is in place when the menu is
        // first activated.
        o->SetActive(false);
        o->AddComponent<engine::RectTransform>();
        auto* m = o->AddComponent<MenuWithTweenCommon>();
        TweenTarget t;
        t.mainTarget = o->transform();
        t.useRectTransform = t.useLocalPos = true;
        t.openEase = t.closeEase = engine::Ease::Linear;
        t._openState.pos = {-500, 0, 0};  // enters from the left
        t._closeState.pos = {500, 0, 0};  // leaves to the right
        m->menuTarget.push_back(t);
        o->SetActive(true);
        return m;
    };
    auto* a = slide("A");
    slide("B");
    auto* c = slide("C");
    auto* menus = s.Wake();
    menus->OpenMenu<Menu>("A");
    menus->OpenMenu<Menu>("B");
    // Lets the openings finish, so that A leaves from its rest place.
    s.world.h.StepWithDelta(0.1f, 6);
    ASSERT_EQ(s.Open(), (Names{"A", "B"}));

    // The flag is shared by all menus, so its former value is kept and put back at the end.
    bool before = Menu::isReverseOpen;
    int depth = 2, lastDepth = 1;
    // 2 > 1 turns reversing on for the menus that leave; the line before the openings turns it
    // off, as 2 < 1 is false. Going back from 2 to 1 would swap the two.
    Menu::isReverseOpen = depth > lastDepth;
    menus->CloseMenu<Menu>("A");  // the close list: open menus not in [B, C]
    Menu::isReverseOpen = depth < lastDepth;
    // B is in both sets and already open: the call is refused and B keeps its single entry in the
    // list.
    menus->OpenMenu<Menu>("B");
    menus->OpenMenu<Menu>("C");
    // Put back before a frame runs, yet A still leaves reversed: the direction is settled when the
    // close is called, not while the tween runs.
    Menu::isReverseOpen = before;

    auto x = [](Menu* m) { return m->GetComponent<engine::RectTransform>()->anchoredPosition.x; };
    // No step has run since the opening, so C stands exactly at its start.
    EXPECT_FLOAT_EQ(x(c), -500.0f);  // forward: from its opening side
    s.world.h.StepWithDelta(0.1f, 6);
    EXPECT_EQ(s.Open(), (Names{"B", "C"}));
    // Unreversed, A would have ended at its closing place of 500.
    EXPECT_NEAR(x(a), -500.0f, 1e-3f);  // reversed: back out the way it came in
    EXPECT_EQ(a->_MenuLifeStep(), MenuLifeStep::Dead);
    EXPECT_NEAR(x(c), 0.0f, 1e-3f);
    EXPECT_FALSE(Menu::isReverseOpen);
}

}  // namespace
}  // namespace fwtest
