// The menu actions over a menu manager: a package from depth 1 to 2 (the
// closing menus reversed, the opening ones forward, lastDepth moved on), the
// panel split of a package, the tween direction restored, state switches that
// skip their empty entries, a panel closed without touching the others, and
// acting when the state is left.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "framework/PMClosePanel.h"
#include "framework/PMMenu.h"
#include "framework/PMMenuPackage.h"
#include "framework/PMMenuSwitch.h"
#include "framework/PMMenuSwitchNum.h"
#include "framework/ui/MenuImmediatly.h"
#include "ui/MenuFixture.h"

namespace {

using namespace QXPackage;
using Names = std::vector<std::string>;

// Notes the tween direction each time it is opened or closed.
class DirectionMenu : public MenuImmediatly<DirectionMenu> {
public:
    static constexpr std::string_view ClassName = "Test.DirectionMenu";
    std::vector<std::string> log;
    std::string lastState;
    bool Open() override {
        bool ok = MenuImmediatly<DirectionMenu>::Open();
        if (ok) log.push_back(Menu::isReverseOpen ? "open reversed" : "open");
        return ok;
    }
    bool Close() override {
        bool ok = MenuImmediatly<DirectionMenu>::Close();
        if (ok) log.push_back(Menu::isReverseOpen ? "close reversed" : "close");
        return ok;
    }
    void StateChange(const std::string& s) override { lastState = s; }
};

ENGINE_REFLECT(DirectionMenu) {
    type.BaseType<Menu>();
}

class MenuActions : public ::testing::Test {
protected:
    DirectionMenu* Place(const std::string& name, int panel = 0) {
        auto* o = engine::SceneObject::Create(name, s.panels[panel]->transform());
        o->AddComponent<engine::RectTransform>();
        return o->AddComponent<DirectionMenu>();
    }
    void SetUp() override {
        PMMenu::lastDepth = 0;
        Menu::isReverseOpen = false;
    }
    fwtest::MenuScene s;
};

TEST_F(MenuActions, PackageToADeeperSetClosesReversedAndOpensForward) {
    auto* a = Place("A");
    auto* b = Place("B");
    auto* c = Place("C");
    auto* menus = s.Wake();
    PMMenu::lastDepth = 1;
    menus->OpenMenu<Menu>("A");
    menus->OpenMenu<Menu>("B");
    PMMenu package;
    package.depth = 2;
    package.actionType = PMMenu::ActionType::Package;
    package.objNames = {"B", "C"};
    package.OnEnter();
    EXPECT_EQ(a->log, (Names{"open", "close reversed"}));
    EXPECT_EQ(b->log, (Names{"open"}));  // already open: refuses
    EXPECT_EQ(c->log, (Names{"open"}));
    EXPECT_EQ(s.Open(), (Names{"B", "C"}));
    EXPECT_EQ(PMMenu::lastDepth, 2);
    EXPECT_FALSE(Menu::isReverseOpen);
    EXPECT_TRUE(package.finished());

    // Back to depth 1: closing forward, opening reversed.
    package.depth = 1;
    package.objNames = {"A"};
    package.OnEnter();
    EXPECT_EQ(a->log.back(), "open reversed");
    EXPECT_EQ(b->log.back(), "close");
    EXPECT_EQ(PMMenu::lastDepth, 1);
}

TEST_F(MenuActions, PackageClosesOnlyMenusOnItsOwnPanelsWhenSplit) {
    auto* a = Place("A", 0);
    Place("C", 1);
    auto* menus = s.Wake();
    for (bool split : {true, false}) {
        menus->OpenMenu<Menu>("A");
        PMMenu package;
        package.actionType = PMMenu::ActionType::Package;
        package.panelSplitPackage = split;
        package.objNames = {"C"};
        package.OnEnter();
        EXPECT_EQ(a->_MenuLifeStep() == MenuLifeStep::Live, split) << split;
        menus->CloseMenu<Menu>("C");
    }
}

TEST_F(MenuActions, OpenCloseAndCloseAllKeepTheDirection) {
    Place("Base");  // index 0 of the pool stays open when all close
    auto* a = Place("A");
    auto* menus = s.Wake();
    Menu::isReverseOpen = true;
    PMMenu open;
    open.depth = 4;
    open.objNames = {"A"};
    open.OnEnter();
    EXPECT_EQ(a->log, (Names{"open reversed"}));
    EXPECT_TRUE(Menu::isReverseOpen);
    EXPECT_EQ(PMMenu::lastDepth, 4);
    PMMenu closeAll;
    closeAll.actionType = PMMenu::ActionType::CloseAll;
    closeAll.actInExitState = true;
    closeAll.OnEnter();
    EXPECT_EQ(a->_MenuLifeStep(), MenuLifeStep::Live);  // acts only when the state is left
    closeAll.OnExit();
    EXPECT_EQ(a->_MenuLifeStep(), MenuLifeStep::Dead);
    EXPECT_TRUE(menus->_menuActived.empty());
}

TEST_F(MenuActions, SwitchesSkipTheirEmptyEntries) {
    auto* a = Place("A");
    auto* b = Place("B");
    s.Wake();
    PMMenuSwitch byName;
    byName.objNames = {"A", "B", ""};
    byName.switchNames = {"", "add", "select"};
    byName.OnEnter();
    EXPECT_EQ(a->lastState, "");
    EXPECT_EQ(b->lastState, "add");

    PMMenuSwitchNum byNumber;
    byNumber.objNames = {"", "A"};
    byNumber.switchNum = {5, 2};
    byNumber.OnEnter();
    EXPECT_EQ(a->_menuState(), 2);
    EXPECT_EQ(b->_menuState(), 0);
}

TEST_F(MenuActions, ClosePanelLeavesOtherPanelsAndClosedMenus) {
    auto* a = Place("A", 0);
    auto* b = Place("B", 0);
    auto* top = Place("T", 1);
    auto* menus = s.Wake();
    menus->OpenMenu<Menu>("A");
    menus->OpenMenu<Menu>("T");
    PMClosePanel close;
    close.panelIndex = 0;
    close.OnEnter();
    EXPECT_EQ(a->_MenuLifeStep(), MenuLifeStep::Dead);
    EXPECT_TRUE(b->log.empty());
    EXPECT_EQ(top->_MenuLifeStep(), MenuLifeStep::Live);
    EXPECT_EQ(s.Open(), (Names{"T"}));
}

TEST_F(MenuActions, PackageActionKeepsTheNamedExceptions) {
    Place("A");
    Place("B");
    Place("C");
    auto* menus = s.Wake();
    menus->OpenMenu<Menu>("A");
    menus->OpenMenu<Menu>("B");
    PMMenuPackage package;
    package.objNames = {"C"};
    package.excpetNames = {"B"};
    package.OnEnter();
    EXPECT_EQ(s.Open(), (Names{"B", "C"}));
}

TEST_F(MenuActions, WithoutAMenuManagerNothingHappensButTheDepthIsKept) {
    PMMenu open;
    open.depth = 3;
    open.objNames = {"A"};
    open.OnEnter();
    EXPECT_EQ(PMMenu::lastDepth, 3);
    EXPECT_TRUE(open.finished());
}

}  // namespace
