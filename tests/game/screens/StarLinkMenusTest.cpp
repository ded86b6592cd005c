// The star-link ship list in a seeded stage game: a tap on the player's star
// link opens it through the scene graph; ships are chosen by their cells or by
// touching them on the map, up to the link's capacity, with lines drawn to the
// link; "WARP" sends them through.
#include <gtest/gtest.h>

#include <algorithm>

#include "BattleScreenFixture.h"
#include "game/data/GameState.h"
#include "game/screens/battle/MenuSelectPlanet.h"
#include "game/screens/battle/MenuSelectShip.h"
#include "game/screens/battle/StarLinkGroup.h"
#include "game/screens/battle/StarLinkLine.h"
#include "game/screens/battle/UIGridMover.h"
#include "game/screens/battle/UIPlanetData.h"
#include "game/world/BuildingPoolManager.h"

namespace {

using namespace QXPackage;
using namespace QXPackage::Vorlane;

class StarLinkMenus : public battlescreen::BattleScreen {
protected:
    void SetUp() override {
        BattleScreen::SetUp();
        // A star link on a free cell of the home planet's territory.
        GridMover* warden = GameController::_myWarden[0].get();
        home = user->GetPlanetData(user->GetGridInfo(warden->_currentGrid)->_planetID);
        ASSERT_NE(home, nullptr);
        for (const Point& p : home->_orbitalRegion) {
            auto cell = user->GetGridInfo(p);
            if (cell->_buildingType == BuildingType::None && !cell->CheckInPlanet() && !cell->_unitInfo) {
                link = p;
                cell->_buildingType = BuildingType::StarLink;
                found = true;
                break;
            }
        }
        ASSERT_TRUE(found);
        // A second ship of the player's beside the flagship.
        ASSERT_TRUE(MakeWorldHexa::Instance()->MakeUnit(ShipType::Fighter, warden->_currentGrid, 0));
    }
    MenuSelectShip* OpenList() {
        CheckHexaGrid::Instance()->SelectGridNeed(link);
        h.StepSeconds(0.5f);
        return menus->FindMenuFromActived<MenuSelectShip>("MenuSelectShip");
    }
    UIGridMover* CellOf(MenuSelectShip* menu, int index) {
        for (const auto& c : menu->_scrollList.cellCache())
            if (c._index == index) return dynamic_cast<UIGridMover*>(c._cell);
        return nullptr;
    }

    std::shared_ptr<PlanetData> home;
    Point link;
    bool found = false;
};

TEST_F(StarLinkMenus, CapacityIsTheLinksFreeCellsUpToTwoOrFourAndNoneOnceUsed) {
    auto* c = GameController::Instance();
    int points = int(c->GetPointsFromStarlink(link).size());
    ASSERT_GE(points, 3) << "the seeded map leaves room around the link";
    struct Case {
        bool rockB2, used;
        int capacity;
    };
    for (const Case& k : {Case{false, false, std::min(points, 2)}, Case{true, false, std::min(points, 4)},
                          Case{true, true, 0}, Case{false, true, 0}}) {
        auto& learned = side->_learnedTech;
        learned.erase(std::remove(learned.begin(), learned.end(), TechType::Rock_b2), learned.end());
        if (k.rockB2) learned.push_back(TechType::Rock_b2);
        home->_useStarLink = k.used;
        EXPECT_EQ(MenuSelectShip::WarpCapacity(link), k.capacity) << k.rockB2 << k.used;
    }
}

TEST_F(StarLinkMenus, ChoosingShipsCountsThemDrawsLinesAndWarpsThemThroughTheLink) {
    auto* menu = OpenList();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Active(), "selectShip");
    EXPECT_TRUE(GameState::_starLinkConnectedShip.empty());
    EXPECT_EQ(menu->_tQuantity->text, "0/" + std::to_string(menu->_warpFullCount));
    ASSERT_EQ(menu->GetItemCount(), int(side->_unitList.size()));
    UIGridMover* first = CellOf(menu, 0);
    ASSERT_NE(first, nullptr);
    Tap(first);
    ASSERT_EQ(GameState::_starLinkConnectedShip.size(), 1u);
    EXPECT_TRUE(first->_oSelect->activeSelf());
    EXPECT_EQ(menu->_tQuantity->text, "1/" + std::to_string(menu->_warpFullCount));
    // One line on the map per chosen ship.
    auto* group = engine::FindObjectOfType<StarLinkGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->_linePools[0]->sceneObject()->activeSelf());
    EXPECT_FALSE(group->_linePools[1]->sceneObject()->activeSelf());
    EXPECT_EQ(group->_linePools[0]->_toPos, link);

    GridMover* ship = GameState::_starLinkConnectedShip[0].get();
    Tap(Part(menu, "Panel/BtnWarp"));
    h.StepSeconds(0.5f);
    EXPECT_EQ(Active(), "PlayerTurn");
    auto around = MakeWorldHexa::Instance()->SearchArea(link);
    bool beside =
        ship->_currentGrid == link ||
        std::any_of(around.begin(), around.end(), [&](const Point& p) { return p == ship->_currentGrid; });
    EXPECT_TRUE(beside) << "the ship stands at the link";
    EXPECT_TRUE(home->_useStarLink);
    EXPECT_TRUE(GameState::_starLinkConnectedShip.empty());
    EXPECT_FALSE(group->_linePools[0]->sceneObject()->activeSelf());
}

TEST_F(StarLinkMenus, OverCapacityTurnsTheCounterRedAndConfirmingIsRefused) {
    home->_useStarLink = false;
    auto* menu = OpenList();
    ASSERT_NE(menu, nullptr);
    menu->_warpFullCount = 0;  // as for a link already used this turn
    Tap(CellOf(menu, 0));
    EXPECT_EQ(menu->_tQuantity->color, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(menu->_btnState.currentTabNum, 1);
    Tap(Part(menu, "Panel/BtnWarp"));
    EXPECT_EQ(ToastText(), Localization::Get("warpSpaceError"));
    h.StepSeconds(0.3f);
    EXPECT_EQ(Active(), "selectShip");
    // Unchosen again, the counter is white and confirming with nobody leaves.
    Tap(CellOf(menu, 0));
    EXPECT_EQ(menu->_tQuantity->color, engine::Color::White());
    Tap(Part(menu, "Panel/BtnWarp"));
    h.StepSeconds(0.5f);
    EXPECT_EQ(Active(), "PlayerTurn");
}

TEST_F(StarLinkMenus, TouchingAShipOnTheMapTogglesItAsItsCellWould) {
    auto* menu = OpenList();
    ASSERT_NE(menu, nullptr);
    GridMover* ship = side->_unitList.back().get();
    CheckHexaGrid::Instance()->SelectGridNeed(ship->_currentGrid);
    ASSERT_EQ(GameState::_starLinkConnectedShip.size(), 1u);
    EXPECT_EQ(GameState::_starLinkConnectedShip[0].get(), ship);
    CheckHexaGrid::Instance()->SelectGridNeed(ship->_currentGrid);
    EXPECT_TRUE(GameState::_starLinkConnectedShip.empty());
    // A unit not in the list (an opponent's) is ignored.
    menu->SelectFieldShip(nullptr);
    EXPECT_TRUE(GameState::_starLinkConnectedShip.empty());
    h.Key(engine::KeyCode::Escape);
    h.StepSeconds(0.5f);
    EXPECT_EQ(Active(), "PlayerTurn");
}

// The ship list's Targets button opens the target planet list and both of its
// ways out come back to the ship list: with no planet to pick the mark is parked
// off-screen and confirming leaves with "BACK"; with planets the picked one
// becomes the warp's target.
TEST_F(StarLinkMenus, TheTargetPlanetListOpensFromTheShipListAndComesBack) {
    GameState::_starLinkTargetPlanet = nullptr;
    auto* ships = OpenList();
    ASSERT_NE(ships, nullptr);
    Tap(Part(ships, "Panel/BtnTargets"));
    h.StepSeconds(0.5f);
    ASSERT_EQ(Active(), "selectPlanet");
    auto* planets = menus->FindMenuFromActived<MenuSelectPlanet>("MenuSelectPlanet");
    ASSERT_NE(planets, nullptr);
    EXPECT_FALSE(planets->_starLinkAccessable);
    EXPECT_EQ(planets->GetItemCount(), 0);
    EXPECT_EQ(planets->_aSelect->anchoredPosition, glm::vec2(10000, 10000));
    Tap(Part(planets, "Panel/BtnWarp"));
    h.StepSeconds(0.5f);
    EXPECT_EQ(Active(), "selectShip");
    EXPECT_EQ(GameState::_starLinkTargetPlanet, nullptr);

    auto* c = GameController::Instance();
    c->AddStarLink(1, home);
    ships = menus->FindMenuFromActived<MenuSelectShip>("MenuSelectShip");
    ASSERT_NE(ships, nullptr);
    Tap(Part(ships, "Panel/BtnTargets"));
    h.StepSeconds(0.5f);
    planets = menus->FindMenuFromActived<MenuSelectPlanet>("MenuSelectPlanet");
    ASSERT_NE(planets, nullptr);
    ASSERT_EQ(planets->GetItemCount(), 1);
    UIPlanetData* cell = nullptr;
    for (const auto& cc : planets->_scrollList.cellCache())
        if (cc._index == 0) cell = dynamic_cast<UIPlanetData*>(cc._cell);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->_tName->text, home->Name());
    Tap(cell);
    Tap(Part(planets, "Panel/BtnWarp"));
    h.StepSeconds(0.5f);
    EXPECT_EQ(Active(), "selectShip");
    EXPECT_EQ(GameState::_starLinkTargetPlanet, home);
    c->RemoveStarLink(home);
    GameState::_starLinkTargetPlanet = nullptr;
}

// Every star link built in play is listed under the team that owns its planet,
// once; the target planet list shows the first opponent's links; a captured
// planet's link moves to the list of its new owner.
TEST_F(StarLinkMenus, BuiltStarLinksAreListedUnderTheirOwnerAndFollowACapture) {
    auto* c = GameController::Instance();
    auto* pool = BuildingPoolManager::Instance();
    using Planets = std::vector<std::shared_ptr<PlanetData>>;
    auto sorted = [](Planets v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    auto listed = [&](int team) {
        if (!c->_starLinkList || !c->_starLinkList->count(team)) return Planets{};
        return sorted(c->_starLinkList->at(team));
    };
    // The planets whose territory holds a star link, by owner.
    auto withLinks = [&](int team) {
        Planets out;
        for (auto& planet : user->GetPlayData()->GetTeam(team)->_ownedPlanets)
            for (const Point& p : planet->_orbitalRegion)
                if (user->GetGridInfo(p)->_buildingType == BuildingType::StarLink &&
                    std::find(out.begin(), out.end(), planet) == out.end())
                    out.push_back(planet);
        return sorted(out);
    };
    EXPECT_TRUE(listed(0).empty()) << "a new game lists nothing";

    ASSERT_TRUE(pool->CreateBuilding(BuildingType::StarLink, link));
    EXPECT_EQ(listed(0), Planets{home});
    std::vector<std::shared_ptr<PlanetData>>* targets = nullptr;
    EXPECT_FALSE(c->StarLinkUseList(targets)) << "the player's own links are no targets";

    // The first opponent builds one by its build order's star-link step.
    auto rival = user->GetPlayData()->GetTeam(1);
    rival->_star.SetValue(rival->_star.Value() + 500);
    ASSERT_TRUE(c->CreateBuildingStarLink(1));
    Planets theirs = withLinks(1);
    ASSERT_FALSE(theirs.empty()) << "the first opponent built no star link";
    EXPECT_EQ(listed(1), theirs);
    EXPECT_EQ(listed(0), withLinks(0));
    ASSERT_TRUE(c->StarLinkUseList(targets));
    EXPECT_EQ(sorted(*targets), theirs);

    // The target list shows them.
    auto* ships = OpenList();
    ASSERT_NE(ships, nullptr);
    Tap(Part(ships, "Panel/BtnTargets"));
    h.StepSeconds(0.5f);
    auto* planets = menus->FindMenuFromActived<MenuSelectPlanet>("MenuSelectPlanet");
    ASSERT_NE(planets, nullptr);
    EXPECT_EQ(planets->GetItemCount(), int(theirs.size()));
    h.Key(engine::KeyCode::Escape);
    h.StepSeconds(0.5f);
    h.Key(engine::KeyCode::Escape);
    h.StepSeconds(0.5f);

    // The player takes the opponent's planet: its link changes lists.
    auto taken = theirs.front();
    MakeWorldHexa::Instance()->OccupyTerritory(taken, 1, 0);
    Planets now1 = listed(1), now0 = listed(0);
    EXPECT_EQ(std::count(now1.begin(), now1.end(), taken), 0);
    EXPECT_EQ(std::count(now0.begin(), now0.end(), taken), 1);
    EXPECT_EQ(listed(0), withLinks(0));
}

}  // namespace
