// Named buttons and UI elements in the menu manager's registry: registration
// while enabled, a later button taking a name over, onlyOne, persistence, and
// a disabled element removing the name only while it is still its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/ui/Button.h"
#include "framework/ui/NamedButton.h"
#include "framework/ui/NamedUI.h"

namespace fwtest {
namespace {

using namespace QXPackage;

// Checks how names map to buttons and elements in the menu manager as their objects are switched
// on and off. The constructor wakes the menu scene and keeps its manager; Button() and Element()
// then add named objects under the first panel. Activating such an object enters its name, so
// tests change the registry mostly through SetActive and read it back through the manager. Clicks
// are heard on MenuManager::OnNamedButtonClick, which is shared by all tests here and emptied in
// the destructor.
class NamedRegistry : public ::testing::Test {
protected:
    NamedRegistry() { manager = s.Wake(); }
    // The tests' listeners hold references to local vectors, so one left behind would write to a
    // dead object on the next reported click.
    ~NamedRegistry() override { MenuManager::OnNamedButtonClick.RemoveAllListener(); }

    NamedButton* Button(const std::string& objName, const std::string& name, bool persist = false) {
        auto* o = engine::SceneObject::Create(objName, s.panels[0]->transform());
        // The name and the persist flag must be set before activation, since the component
        // registers itself when it is enabled.
        o->SetActive(false);
        o->AddComponent<engine::RectTransform>();
        o->AddComponent<engine::Button>();
        auto* nb = o->AddComponent<NamedButton>();
        nb->buttonName = name;
        nb->persist = persist;
        o->SetActive(true);
        return nb;
    }
    NamedUI* Element(const std::string& objName, const std::string& name, bool onlyOne = false) {
        auto* o = engine::SceneObject::Create(objName, s.panels[0]->transform());
        o->SetActive(false);
        o->AddComponent<engine::RectTransform>();
        auto* nu = o->AddComponent<NamedUI>();
        nu->uiName = name;
        nu->onlyOne = onlyOne;
        o->SetActive(true);
        return nu;
    }

    MenuScene s;
    MenuManager* manager = nullptr;
};

TEST_F(NamedRegistry, ButtonsRegisterWhileEnabledAndReportTheirClick) {
    auto* a = Button("Build", "bBuild");
    ASSERT_TRUE(manager->HasNamedButton("bBuild"));
    EXPECT_EQ(manager->GetNamedButton("bBuild"), a->GetComponent<engine::Button>());
    std::vector<std::string> clicked;
    MenuManager::OnNamedButtonClick +=
        QXListener<std::string>(this, [&](std::string n) { clicked.push_back(n); });
    // The click is raised on the engine button itself, not through the manager, so the report has
    // to come from the NamedButton beside it.
    a->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(clicked, std::vector<std::string>{"bBuild"});
    a->sceneObject()->SetActive(false);
    EXPECT_FALSE(manager->HasNamedButton("bBuild"));
    // With persist set, disabling the object leaves its entry in place, unlike the "bBuild" button
    // above.
    auto* kept = Button("Kept", "bKept", true);
    kept->sceneObject()->SetActive(false);
    EXPECT_TRUE(manager->HasNamedButton("bKept"));
}

TEST_F(NamedRegistry, TheOldOwnerOfANameLeavesTheNewOneInPlace) {
    auto* first = Button("Old", "bNext");
    auto* second = Button("New", "bNext");
    EXPECT_EQ(manager->GetNamedButton("bNext"), second->GetComponent<engine::Button>());
    // By now the name belongs to the second button. Removal has to compare owners and not just
    // names, or this would drop the entry of a button that is still enabled.
    first->sceneObject()->SetActive(false);
    EXPECT_EQ(manager->GetNamedButton("bNext"), second->GetComponent<engine::Button>());

    auto* a = Element("PanelA", "uiPlanet");
    auto* b = Element("PanelB", "uiPlanet");
    EXPECT_EQ(manager->GetNamedUI("uiPlanet").ui.get(), b->transform());
    a->sceneObject()->SetActive(false);
    ASSERT_TRUE(manager->HasNamedUI("uiPlanet"));
    EXPECT_EQ(manager->GetNamedUI("uiPlanet").ui.get(), b->transform());
    // The current owner leaves, so the name goes altogether; it does not fall back to the element
    // that held it before.
    b->sceneObject()->SetActive(false);
    EXPECT_FALSE(manager->HasNamedUI("uiPlanet"));
}

TEST_F(NamedRegistry, OnlyOneKeepsTheEarlierElement) {
    auto* a = Element("First", "uiShip");
    // The flag acts on the newcomer: Second gives way because its own onlyOne is set, while First
    // was made without it. With the flag off, the later element would take the name, as "uiPlanet"
    // shows.
    Element("Second", "uiShip", true);
    EXPECT_EQ(manager->GetNamedUI("uiShip").ui.get(), a->transform());
    // Besides the element, an entry records its parent and its place among the siblings.
    EXPECT_EQ(manager->GetNamedUI("uiShip").parentUI.get(), s.panels[0]->transform());
    EXPECT_EQ(manager->GetNamedUI("uiShip").siblingIndex, a->transform()->GetSiblingIndex());
}

TEST_F(NamedRegistry, AButtonClickedThroughTheRegistryReportsOnce) {
    auto* named = Button("Build", "bBuild");
    int pressed = 0;
    // Counts real presses apart from reports, so the test can tell that the registry ran the
    // button's own onClick.
    named->GetComponent<engine::Button>()->onClick.AddListener([&] { ++pressed; });
    // A plain button entered under a name has no NamedButton to report for it.
    auto* o = engine::SceneObject::Create("Plain", s.panels[0]->transform());
    auto* plain = o->AddComponent<engine::Button>();
    manager->RegisterNamedButton("bPlain", plain);
    std::vector<std::string> clicked;
    MenuManager::OnNamedButtonClick +=
        QXListener<std::string>(this, [&](std::string n) { clicked.push_back(n); });
    // Two paths could report this click, the registry and the NamedButton; the list must still
    // hold "bBuild" once. For "bPlain" only the registry can report, and the unknown "bMissing"
    // must add nothing.
    manager->ClickNamedButton("bBuild");
    manager->ClickNamedButton("bPlain");
    manager->ClickNamedButton("bMissing");
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(clicked, (std::vector<std::string>{"bBuild", "bPlain"}));
}

}  // namespace
}  // namespace fwtest
