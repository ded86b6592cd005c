// Queued tips: groups by registration frame, paging against closing, the flag
// texts they read and write, the all-closed event, the back key, pausing, and
// the tip menu marker that must never keep saving blocked.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "framework/Flag.h"
#include "framework/IFlag.h"
#include "framework/PauseGame.h"
#include "framework/ui/MenuImmediatly.h"
#include "framework/ui/OnButtonOpenTip.h"
#include "framework/ui/TutorialManager.h"
#include "framework/ui/UITipDialogue.h"
#include "framework/ui/UITipManager.h"
#include "framework/ui/UITipOption.h"

namespace fwtest {
namespace {

using namespace QXPackage;

// An in-memory flag store. FlagArray hands out a reference, so whatever the flag code adds or
// changes stays in this vector for the rest of the test.
struct Store : IFlag {
    std::vector<FlagEntity> array;
    std::vector<FlagEntity>& FlagArray() override { return array; }
};

class Tips : public ::testing::Test {
protected:
    // The flag service is installed before a dialogue exists, and the pause depth is reset because
    // it is static and a previous test may have left it raised. The tips object stays inactive
    // while it is put together and is switched on once the four dialogues and the manager are in
    // place.
    Tips() {
        Flag::Instance = std::make_shared<Flag>(std::make_shared<Store>());
        PauseGame::pauseDepth = 0;
        auto* o = engine::SceneObject::Create("Tips", s.panels[1]->transform());
        o->SetActive(false);
        o->AddComponent<engine::RectTransform>();
        // The order fixes the indices used below: dialogues[0] to dialogues[3] are tipA, tipB,
        // tipC and tipOverD. Each has two pages, so two presses of "next" run past the end.
        for (const char* name : {"tipA", "tipB", "tipC", "tipOverD"})
            dialogues.push_back(Dialogue(o, name, 2));
        manager = o->AddComponent<UITipManager>();
        o->SetActive(true);
        s.Place("mainMenu");
        s.Wake();
        opener = engine::SceneObject::Create("bHelp")->AddComponent<OnButtonOpenTip>();
    }
    // Both are static and outlive the fixture, so a flag service or a wait mark left here would
    // leak into the next test.
    ~Tips() override {
        Flag::Instance.reset();
        UITipManager::_IsWaitTipClose = false;
    }

    // Builds a dialogue as a child of the given parent, with its pages as children listed in
    // _pageState. The bTipClose child is created before GrapCloseButton runs, as that call has to
    // pick it up. The dialogue is returned inactive, so a test that sees it active knows the
    // manager opened it.
    UITipDialogue* Dialogue(engine::SceneObject* parent, const std::string& name, int pages) {
        auto* d = engine::SceneObject::Create(name, parent->transform());
        d->AddComponent<engine::RectTransform>();
        auto* dialogue = d->AddComponent<UITipDialogue>();
        for (int i = 0; i < pages; ++i)
            dialogue->_pageState.objList.emplace_back(
                engine::SceneObject::Create("page" + std::to_string(i), d->transform()));
        auto* close = engine::SceneObject::Create("bTipClose", d->transform());
        dialogue->GrapCloseButton();
        (void)close;
        d->SetActive(false);
        return dialogue;
    }
    // An empty string stands for "no current tip", which lets the tests compare names without
    // handling a null dialogue.
    std::string Shown() {
        auto* d = manager->_currentTipDialogue.get();
        return d ? d->sceneObject()->name() : "";
    }
    // All presses fall in one frame and a single step follows. With two pages, times = 2 moves
    // from the first page to the second and then off the end, which finishes the tip.
    void Page(UITipDialogue* d, int times = 1) {
        for (int i = 0; i < times; ++i) d->OnButtonNext();
        s.world.h.Step();
    }

    MenuScene s;
    std::vector<UITipDialogue*> dialogues;
    UITipManager* manager = nullptr;
    OnButtonOpenTip* opener = nullptr;
};

// The three names come from one press and so share a frame, which makes them one group. Paging
// past the end advances within the group, while the close button ends the group: tipC must not
// appear even though it was never shown.
TEST_F(Tips, OnePressIsOneGroup) {
    opener->_tipName = {"tipA", "tipB", "tipC"};
    opener->ButtonAct();
    EXPECT_EQ(Shown(), "tipA");
    EXPECT_TRUE(dialogues[0]->_oCloseButton->activeSelf());
    Page(dialogues[0], 2);  // past its last page: the next of the group follows
    EXPECT_EQ(Shown(), "tipB");
    dialogues[1]->OnButtonClose();  // the close button drops the rest of the group
    s.world.h.Step(2);
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(manager->_queue.empty());
    EXPECT_FALSE(dialogues[2]->sceneObject()->activeSelf());
}

TEST_F(Tips, ClosingAGroupLeavesTheNextGroupQueued) {
    opener->_tipName = {"tipA", "tipB"};
    opener->ButtonAct();
    // Moves the clock on a frame, so that tipC is registered later than tipA and tipB and forms a
    // group of its own. Without this step CloseTipGroup would take tipC with it.
    s.world.h.Step();
    UITipManager::OpenTip("tipC");
    ASSERT_EQ(manager->_queue.size(), 2u);
    int allClosed = 0;
    manager->_onAllOpenedTipClose += QXListener<>(this, [&] { ++allClosed; });
    UITipManager::CloseTipGroup();
    s.world.h.Step();
    EXPECT_EQ(Shown(), "tipC");
    // Closing the first group is not "all closed" while tipC still follows. The event is counted
    // once tipC has been paged off its end and nothing is left.
    EXPECT_EQ(allClosed, 0);
    Page(dialogues[2], 2);
    EXPECT_EQ(allClosed, 1);
    EXPECT_EQ(Shown(), "");
}

// A flag text is a name with an optional ":value". The open flag is written when the tip appears
// and the close flag when it is finished, so after opening tipA seenA is 1 and doneA is still 0,
// and after paging through doneA is 2.
TEST_F(Tips, FlagsOpenCloseAndGate) {
    dialogues[0]->_openFlag = "seenA";
    dialogues[0]->_closeFlag = "doneA:2";
    dialogues[1]->_openCheckFlag = "doneA:2";
    dialogues[2]->_openCheckFlag = "doneA";
    dialogues[3]->_openCheckFlag = "seenA";
    dialogues[3]->_openTipWhenNoFlag = true;
    // The second argument reverses the gate. With both flags still unset, "doneA:2" fails the
    // normal check, while "seenA" passes the check that wants the flag missing.
    EXPECT_FALSE(UITipManager::IsTipAvailabled("doneA:2", false));
    EXPECT_TRUE(UITipManager::IsTipAvailabled("seenA", true));

    UITipManager::OpenTip("tipA");
    EXPECT_EQ(Flag::Instance->GetFlag("seenA"), 1);
    EXPECT_EQ(Flag::Instance->GetFlag("doneA"), 0);
    Page(dialogues[0], 2);
    EXPECT_EQ(Flag::Instance->GetFlag("doneA"), 2);
    EXPECT_TRUE(UITipManager::IsTipAvailabled("doneA:2", false));
    // A bare name is satisfied by a higher value too: doneA holds 2 here, so the check is not for
    // exactly 1.
    EXPECT_TRUE(UITipManager::IsTipAvailabled("doneA", false));

    // Gated by "seenA" with open-when-no-flag: seenA is 1 now, so it is dropped unseen.
    UITipManager::OpenTip("tipD");
    EXPECT_EQ(Shown(), "");
    UITipManager::OpenTip("tipB");
    EXPECT_EQ(Shown(), "tipB");

    // Entries are split at commas and a missing value counts as 1, so this gives x = 1 and y = 3.
    // The text ends in a blank entry to show that it does not disturb the others.
    UITipManager::SetFlag("x,y:3, ");
    EXPECT_EQ(Flag::Instance->GetFlag("x"), 1);
    EXPECT_EQ(Flag::Instance->GetFlag("y"), 3);
}

TEST_F(Tips, NamesMatchWithoutOverAndAMissingNameIsLogged) {
    // "Over" is ignored on either side of the comparison: "tipD" finds the object named tipOverD,
    // and "tipOverA" finds the one named tipA.
    EXPECT_EQ(manager->FindTip("tipD"), dialogues[3]);
    EXPECT_EQ(manager->FindTip("tipOverA"), dialogues[0]);
    UITipManager::OpenTip("tipZ");
    EXPECT_TRUE(s.world.h.log.Contains("no tip dialogue named 'tipZ'"));
    EXPECT_TRUE(manager->_queue.empty());
    // An unknown name must leave neither a queue entry nor a running queue behind, only the log
    // line.
    EXPECT_FALSE(manager->_isRunQueue);
}

// The first Escape takes the whole group, including the waiting tipB, and leaves mainMenu open.
// The second one finds no tip and goes to the menu.
TEST_F(Tips, TheBackKeyClosesTheTipGroupBeforeAnyMenu) {
    s.manager->OpenMenu<Menu>("mainMenu");
    opener->_tipName = {"tipA", "tipB"};
    opener->ButtonAct();
    s.world.h.Key(engine::KeyCode::Escape);
    s.world.h.Step();
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(manager->_queue.empty());
    EXPECT_EQ(s.Open(), std::vector<std::string>{"mainMenu"});
    s.world.h.Key(engine::KeyCode::Escape);
    EXPECT_EQ(s.Open(), std::vector<std::string>{});
}

// tipB does not set _pauseGame, so the change from tipA to tipB has to give back the one pause
// level. Depth and time scale are both checked, since the pause is counted in one and takes effect
// in the other.
TEST_F(Tips, APausingTipPausesExactlyWhileShown) {
    dialogues[0]->_pauseGame = true;
    opener->_tipName = {"tipA", "tipB"};
    opener->ButtonAct();
    EXPECT_EQ(PauseGame::GetPauseDepth(), 1);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Page(dialogues[0], 2);
    EXPECT_EQ(Shown(), "tipB");
    EXPECT_EQ(PauseGame::GetPauseDepth(), 0);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(Tips, ATipMenuSwitchedOffSilentlyNoLongerBlocksSaving) {
    auto* o = engine::SceneObject::Create("tipMenu", s.panels[0]->transform());
    o->SetActive(false);
    o->AddComponent<engine::RectTransform>();
    auto* menu = o->AddComponent<MenuImmediatlyCommon>();
    auto* option = o->AddComponent<UITipOption>();
    // Closing the menu properly writes this name as a flag with value 1, which is checked after
    // Close below.
    option->_endTipName = "tipMenuSeen";
    TutorialManager* tutorials = TutorialManager::Instance();
    menu->Open();
    EXPECT_EQ(tutorials->currnetTipMenu.get(), menu);
    EXPECT_TRUE(TutorialManager::IsInTutorial());
    menu->Close();
    EXPECT_FALSE(TutorialManager::IsInTutorial());
    EXPECT_EQ(Flag::Instance->GetFlag("tipMenuSeen"), 1);

    menu->Open();
    // Fatal on purpose: if reopening did not set the marker, the check after the switch-off would
    // pass without proving anything.
    ASSERT_TRUE(TutorialManager::IsInTutorial());
    o->SetActive(false);  // no closing: a disable-all of its layer
    EXPECT_FALSE(TutorialManager::IsInTutorial());

    // Another tip menu's marker going away leaves the open one in place.
    auto* other = engine::SceneObject::Create("otherTip")->AddComponent<UITipOption>();
    // The object was switched off without Close, so Disable comes first and the result of the
    // reopening is asserted.
    menu->Disable();
    ASSERT_TRUE(menu->Open());
    // The other option was never the current tip menu. Switching it off must not clear a marker
    // that belongs to the menu still open.
    other->sceneObject()->SetActive(false);
    EXPECT_EQ(tutorials->currnetTipMenu.get(), menu);
}

}  // namespace
}  // namespace fwtest
