// The build, ship and level-up menus of the player's turn in a seeded stage
// game, opened through the scene graph by taps on the map and used by taps on
// their slots: what a slot shows and charges, the order of the refusals, the
// tutorial's hold on the build menu, and one level-up option per opening.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "BattleScreenFixture.h"
#include "engine/core/LayerMask.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareDevice.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UIModelView.h"
#include "game/data/PlanetLevel.h"
#include "game/data/PlanetModel.h"
#include "game/screens/battle/MenuInGameLevelUp.h"
#include "game/screens/battle/MenuInGameMakeList.h"
#include "game/screens/battle/MenuInGameMakeShipList.h"
#include "game/screens/battle/ModalTechInfo.h"
#include "game/screens/battle/UISlotBuild.h"
#include "game/screens/battle/UISlotLvUp.h"
#include "game/screens/battle/UISlotShip.h"

namespace {

using namespace QXPackage;
using namespace QXPackage::Vorlane;
using wholegame::WholeGame;

// These are static helpers that need no running game, so the test does without the fixture.
TEST(CommandMenuTexts, PricesRoundHalvesToEvenAndEarningsShowGasOnlyWhenEarned) {
    struct Price {
        float rate;
        int cost, paid;
    };
    // The ties show the rule: 2.5 becomes 2, 3.5 becomes 4, 0.5 becomes 0 and 1.5 becomes 2. Plain
    // rounding up would charge 3 for the first and 1 for the third. A price of 0 stays 0.
    for (const Price& c : {Price{0.5f, 5, 2}, Price{0.5f, 7, 4}, Price{0.5f, 1, 0}, Price{0.5f, 3, 2},
                           Price{0.75f, 10, 8}, Price{1.0f, 13, 13}, Price{0.9f, 0, 0}})
        EXPECT_EQ(UISlotShip::Discounted(c.rate, c.cost), c.paid) << c.rate << " x " << c.cost;
    EXPECT_EQ(UISlotBuild::EarnText(2, 0), "<sprite name=exp>+2");
    EXPECT_EQ(UISlotBuild::EarnText(3, 2), "<sprite name=exp>+3,  <sprite name=gas>+2");
    struct Tab {
        GridType type;
        int tab;
    };
    // The four resource fields have tabs 0 to 3; a type without a tab gives -1, so callers must
    // check before using it as an index.
    for (const Tab& c : {Tab{GridType::Asteroid, 0}, Tab{GridType::Ice, 1}, Tab{GridType::Comet, 2},
                         Tab{GridType::Gas, 3}, Tab{GridType::Planet, -1}, Tab{GridType::None, -1}})
        EXPECT_EQ(MenuInGameMakeList::GridTypeTab(c.type), c.tab) << int(c.type);
}

// The helpers open a menu as a player would, by selecting a cell on the map, and return it once
// its opening time has passed, or null if it did not open. The offers come from GameController and
// fill the first slots of the menu. Tests then change stars, gas or techs on the shared side
// object. Changes made through BuyTechAll reach an open slot by themselves; values written
// directly need an UpdateUI or UpdateUnitUI call before the slot shows them.
class CommandMenus : public battlescreen::BattleScreen {
protected:
    // A free cell of the player's territory with at least one building offered.
    bool FindBuildCell(Point& found) {
        auto* world = MakeWorldHexa::Instance();
        for (auto& [point, cell] : user->GetGridDataDic()) {
            // Cells with a unit are left out because selecting them can lead elsewhere: the
            // flagship's cell, for one, opens the ship menu.
            if (!cell || cell->_teamID != 0 || cell->_buildingType != BuildingType::None ||
                cell->CheckInPlanet() || cell->_unitInfo)
                continue;
            // A free cell may still have nothing to build, so the offer list decides. The first
            // match is taken, and the output stays untouched when there is none.
            if (!world->GetBuildList(point).empty()) {
                found = point;
                return true;
            }
        }
        return false;
    }
    MenuInGameMakeList* OpenBuildMenu() {
        Point cell;
        if (!FindBuildCell(cell)) return nullptr;
        // Remembered so that the tests can check afterwards what was built on this very cell.
        buildCell = cell;
        CheckHexaGrid::Instance()->SelectGridNeed(cell);
        h.StepSeconds(0.5f);
        return menus->FindMenuFromActived<MenuInGameMakeList>("MenuInGameMakeList");
    }
    MenuInGameMakeShipList* OpenShipMenu() {
        // Index 0 is the player's flagship; its cell is the one that brings up the ship menu.
        GridMover* warden = GameController::_myWarden[0].get();
        CheckHexaGrid::Instance()->SelectGridNeed(warden->_currentGrid);
        h.StepSeconds(0.5f);
        return menus->FindMenuFromActived<MenuInGameMakeShipList>("MenuInGameMakeShipList");
    }
    void Unlearn(TechType tech) {
        auto& learned = side->_learnedTech;
        // Removes the tech from the list directly, even if it is in there twice. Open slots are
        // not told, so callers refresh them.
        learned.erase(std::remove(learned.begin(), learned.end(), tech), learned.end());
    }

    Point buildCell;
};

TEST_F(CommandMenus, TheBuildMenuShowsOneSlotPerOfferAndHidesTheRest) {
    auto* menu = OpenBuildMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(WholeGame::Active(), "BuildMenu");
    EXPECT_EQ(menu->_MenuLifeStep(), MenuLifeStep::Live);
    auto offered = GameController::Instance()->_currentBuildings;
    ASSERT_FALSE(offered.empty());
    // With as many offers as slots, the check that the rest is hidden would have nothing to look
    // at.
    ASSERT_GT(menu->_slotBuilds.size(), offered.size()) << "the template has room to spare";
    for (size_t i = 0; i < menu->_slotBuilds.size(); ++i) {
        UISlotBuild* slot = menu->_slotBuilds[i].get();
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->sceneObject()->activeSelf(), i < offered.size()) << i;
        if (i >= offered.size()) continue;
        auto row = BuildingModel::GetBuilding(offered[i]);
        EXPECT_EQ(slot->_tName->text, row->GetName());
        EXPECT_EQ(slot->_cost->text, std::to_string(row->_cost));
        // The lock depends on the tech alone; a building the player cannot pay for is still shown
        // unlocked.
        EXPECT_EQ(slot->_oLock->activeSelf(), !user->IsLearned(row->_techType, 0));
    }
    // A short row is centred in the viewport.
    auto* content = menu->_scroll->content.get();
    // The content is as wide as its offers plus a margin of 100, so three offers give 3 x
    // _slotSize + 100. Up to four offers count as a short row.
    EXPECT_FLOAT_EQ(content->sizeDelta.x, menu->_slotSize * float(offered.size()) + 100.0f);
    if (offered.size() <= 4) EXPECT_FLOAT_EQ(content->pivot.x, 0.5f);
}

TEST_F(CommandMenus, ALearnedBuildingIsPaidPlacedAndTheMenuLeaves) {
    auto* menu = OpenBuildMenu();
    ASSERT_NE(menu, nullptr);
    UISlotBuild* slot = menu->_slotBuilds[0].get();
    auto row = slot->_model;
    // Enough for the techs as well as for the building itself.
    side->_star.SetValue(500);
    if (!user->IsLearned(row->_techType, 0)) ASSERT_TRUE(user->BuyTechAll(row->_techType, 0));
    EXPECT_FALSE(slot->_oLock->activeSelf()) << "the slot follows the player's techs";
    // Read only after the tech purchase, which may itself cost stars; otherwise the price checked
    // below would include the tech.
    int stars = side->_star.Value();
    Tap(slot);
    EXPECT_EQ(side->_star.Value(), stars - row->_cost);
    EXPECT_EQ(user->GetGridInfo(buildCell)->_buildingType, row->_type);
    // The building stands right after the tap, but the menu needs this time to close and hand the
    // turn back.
    h.StepSeconds(0.5f);
    EXPECT_EQ(WholeGame::Active(), "PlayerTurn");
    EXPECT_EQ(menus->FindMenuFromActived<MenuInGameMakeList>("MenuInGameMakeList"), nullptr);
}

TEST_F(CommandMenus, WithoutStarsTheBuildIsRefusedAndTheMenuStays) {
    auto* menu = OpenBuildMenu();
    ASSERT_NE(menu, nullptr);
    UISlotBuild* slot = menu->_slotBuilds[0].get();
    // The tech is bought first so that the refusal below is about stars and not about the lock.
    side->_star.SetValue(500);
    if (!user->IsLearned(slot->_model->_techType, 0))
        ASSERT_TRUE(user->BuyTechAll(slot->_model->_techType, 0));
    // One star short is the tightest case: a check that let the player go below zero by one would
    // show here.
    side->_star.SetValue(slot->_model->_cost - 1);
    Tap(slot);
    EXPECT_EQ(side->_star.Value(), slot->_model->_cost - 1) << "a refused purchase takes nothing";
    EXPECT_EQ(user->GetGridInfo(buildCell)->_buildingType, BuildingType::None);
    EXPECT_EQ(ToastText(), Localization::Get("notEnoughProdRes"));
    // The wait gives the menu time to close if it were going to.
    h.StepSeconds(0.3f);
    EXPECT_EQ(WholeGame::Active(), "BuildMenu");
}

TEST_F(CommandMenus, ALockedBuildingOffersItsTechAndLearningItUnlocksTheSlot) {
    auto* menu = OpenBuildMenu();
    ASSERT_NE(menu, nullptr);
    UISlotBuild* slot = menu->_slotBuilds[0].get();
    TechType tech = slot->_model->_techType;
    // A building without a tech could not be locked, and the rest of the test would mean nothing.
    ASSERT_NE(tech, TechType::None);
    side->_star.SetValue(500);
    // Every prerequisite learned, the building's own tech not: the modal offers it to learn.
    if (auto row = Tech::GetTech(tech))
        for (TechType prev : row->_prevLink) user->BuyTechAll(prev, 0);
    // Done after the prerequisites are bought, so that exactly this one tech is open. With a
    // prerequisite missing, the modal would not show the page to learn it.
    Unlearn(tech);
    slot->UpdateUI();
    ASSERT_TRUE(slot->_oLock->activeSelf());
    Tap(slot);
    h.StepSeconds(0.5f);
    auto* modal = menus->FindMenuFromActived<ModalTechInfo>("ModalTechInfo");
    ASSERT_NE(modal, nullptr);
    ASSERT_NE(modal->_currentTech(), nullptr);
    EXPECT_EQ(modal->_currentTech()->_type, tech);
    EXPECT_EQ(modal->_state.currentTabNum, 2) << "learnable, with the learn button";
    // Tapping a locked slot only opens the modal; it neither builds nor charges for the building.
    EXPECT_EQ(user->GetGridInfo(buildCell)->_buildingType, BuildingType::None) << "nothing is built yet";
    Tap(modal->transform()->Find("Window/Pages/Learnable/BtnLearn")->sceneObject());
    EXPECT_TRUE(user->IsLearned(tech, 0));
    // Here the slot is not refreshed by the test: learning in the modal has to unlock it.
    EXPECT_FALSE(slot->_oLock->activeSelf());
    h.StepSeconds(0.5f);
    EXPECT_EQ(menus->FindMenuFromActived<ModalTechInfo>("ModalTechInfo"), nullptr);
    // Learning the tech does not build anything, so the player still has to tap the slot again.
    EXPECT_EQ(WholeGame::Active(), "BuildMenu") << "the build menu waits for the build";
}

TEST_F(CommandMenus, WhileTheTutorialWaitsForABuildTheMenuCannotBeLeftNorATechOffered) {
    auto* menu = OpenBuildMenu();
    ASSERT_NE(menu, nullptr);
    // Set after the menu has opened, so the flag only affects leaving it and what its slots offer.
    HoldTutorialFlag("waitBuild");
    h.Key(engine::KeyCode::Escape);
    h.StepSeconds(0.3f);
    EXPECT_EQ(WholeGame::Active(), "BuildMenu");
    EXPECT_EQ(menu->_MenuLifeStep(), MenuLifeStep::Live);
    UISlotBuild* slot = menu->_slotBuilds[0].get();
    // The slot must be locked for this check, since an unlocked one would build instead of
    // offering the tech.
    Unlearn(slot->_model->_techType);
    slot->UpdateUI();
    Tap(slot);
    h.StepSeconds(0.3f);
    EXPECT_EQ(menus->FindMenuFromActived<ModalTechInfo>("ModalTechInfo"), nullptr);
    // Without the flag (and the tutorial, whose own back walk takes the key while it runs) the back key
    // leaves.
    tutorial->instantFlag.clear();
    tutorial->tutorialEntity = nullptr;
    h.Key(engine::KeyCode::Escape);
    h.StepSeconds(0.3f);
    EXPECT_EQ(WholeGame::Active(), "PlayerTurn");
}

TEST_F(CommandMenus, TheShipMenuChargesTheFlagshipsSaleRateAndLaunchesTheShip) {
    // Set before the menu opens, since the slots work out their prices from the flagship's rate.
    GameController::_myWarden[0]->GetShipInfo()->_saleRate = 0.5f;
    auto* menu = OpenShipMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(WholeGame::Active(), "ShipMenu");
    auto designs = GameController::Instance()->_spaceshipList;
    ASSERT_FALSE(designs.empty());
    for (size_t i = 0; i < menu->_slotBuilds.size(); ++i)
        EXPECT_EQ(menu->_slotBuilds[i]->sceneObject()->activeSelf(), i < designs.size()) << i;
    UISlotShip* slot = menu->_slotBuilds[0].get();
    // With a rate of 0.5 the costs 5 and 7 give 2.5 and 3.5, the two ties that round in opposite
    // directions.
    slot->_unitData->_starCost = 5;
    slot->_unitData->_gasCost = 7;
    side->_star.SetValue(100);
    side->_gas.SetValue(100);
    if (!user->IsLearned(slot->_unitData->GetTechType(), 0))
        ASSERT_TRUE(user->BuyTechAll(slot->_unitData->GetTechType(), 0));
    // Filled up again because buying the tech may have used stars; the check below counts down
    // from exactly 100.
    side->_star.SetValue(100);
    // The costs were written into the design behind the slot's back, so it must work out the
    // reduced prices again before the tap.
    slot->UpdateUnitUI(slot->_hasSpace && slot->_hasCapa);
    EXPECT_EQ(slot->_cost->text, "2") << "2.5 rounds to even";
    EXPECT_EQ(slot->_gasCost->text, "4") << "3.5 rounds to even";
    EXPECT_TRUE(slot->_oGasCost->activeSelf());
    ASSERT_TRUE(slot->_hasSpace && slot->_hasCapa) << "the home planet has room in a fresh stage";
    size_t units = side->_unitList.size();
    Tap(slot);
    // The reduced prices are charged, not the full ones: 100 - 2 stars and, below, 100 - 4 gas.
    EXPECT_EQ(side->_star.Value(), 98);
    EXPECT_EQ(side->_gas.Value(), 96);
    EXPECT_EQ(side->_unitList.size(), units + 1);
    h.StepSeconds(0.5f);
    EXPECT_EQ(WholeGame::Active(), "PlayerTurn");
}

TEST_F(CommandMenus, AShipWithoutGasCostHidesTheGasPriceAndChargesStarsOnly) {
    auto* menu = OpenShipMenu();
    ASSERT_NE(menu, nullptr);
    UISlotShip* slot = menu->_slotBuilds[0].get();
    slot->_unitData->_gasCost = 0;
    // The argument says whether there is room for the ship; true keeps the no-room state out of
    // this test.
    slot->UpdateUnitUI(true);
    EXPECT_FALSE(slot->_oGasCost->activeSelf());
    EXPECT_EQ(slot->_discountedGas, 0);
}

TEST_F(CommandMenus, AShipIsRefusedForSpaceBeforeCapacity) {
    auto* menu = OpenShipMenu();
    ASSERT_NE(menu, nullptr);
    UISlotShip* slot = menu->_slotBuilds[0].get();
    side->_star.SetValue(500);
    side->_gas.SetValue(500);
    // The tech is learned and both stocks are full, so only space and capacity are left as reasons
    // to refuse.
    if (!user->IsLearned(slot->_unitData->GetTechType(), 0))
        ASSERT_TRUE(user->BuyTechAll(slot->_unitData->GetTechType(), 0));
    struct Case {
        bool space, capa;
        const char* toast;
    };
    // When both are missing, the player is told about space; the capacity message appears only
    // when there is space.
    for (const Case& c : {Case{false, false, "noShipSpace"}, Case{false, true, "noShipSpace"},
                          Case{true, false, "noShipCapa"}}) {
        h.StepSeconds(3.0f);  // the last case's toast has gone
        // A fresh stage has room for the ship, so the two flags are set by hand. The look of the
        // slot is updated separately, from both together.
        slot->_hasSpace = c.space;
        slot->_hasCapa = c.capa;
        slot->UpdateUnitUI(c.space && c.capa);
        int stars = side->_star.Value();
        size_t units = side->_unitList.size();
        slot->ButtonAct_Select();
        EXPECT_EQ(ToastText(), Localization::Get(c.toast)) << c.space << c.capa;
        // A refusal costs nothing and launches nothing, and the menu stays open for another
        // choice.
        EXPECT_EQ(side->_star.Value(), stars);
        EXPECT_EQ(side->_unitList.size(), units);
        EXPECT_EQ(slot->_iBg->color, slot->_colorState[2]) << "the no-room look";
    }
    EXPECT_EQ(WholeGame::Active(), "ShipMenu");
}

TEST_F(CommandMenus, ALevelUpAppliesOneOptionOnlyOnceTheMenuStandsOpen) {
    auto home = user->GetPlanetData(user->GetGridInfo(GameController::_myWarden[0]->_currentGrid)->_planetID);
    ASSERT_NE(home, nullptr);
    // The menu works on the planet named here, so it has to be set before the event is sent.
    GameState::_planetUp = home;
    FsmEntity::SendEvent("LEVELUP");
    // The event changes the state at once, with no step in between. The menu is there but still
    // opening, which the first selection below relies on.
    EXPECT_EQ(WholeGame::Active(), "LevelUpMenu");
    auto* menu = menus->FindMenuFromActived<MenuInGameLevelUp>("MenuInGameLevelUp");
    ASSERT_NE(menu, nullptr);
    // The title shows the level being reached, one above the planet's current one.
    EXPECT_EQ(menu->_tLevel->text, Localization::Get("level") + " " + std::to_string(home->_level + 1));
    // Two options for a row of three slots: the third is hidden.
    auto defence = std::make_shared<PlanetLevel>();
    defence->_type = PlanetLVType::DefenseBoost;
    auto attack = std::make_shared<PlanetLevel>();
    attack->_type = PlanetLVType::AttackBoost;
    ASSERT_GE(menu->_slotPlanetLv.size(), 3u);
    menu->UpdateUI({defence, attack});
    EXPECT_TRUE(menu->_slotPlanetLv[0]->sceneObject()->activeSelf());
    EXPECT_TRUE(menu->_slotPlanetLv[1]->sceneObject()->activeSelf());
    EXPECT_FALSE(menu->_slotPlanetLv[2]->sceneObject()->activeSelf());
    float def = home->_defBoost, atk = home->_atkBoost;
    // If the menu were already open here, the next call would apply the option and prove nothing
    // about early taps.
    ASSERT_NE(menu->_MenuLifeStep(), MenuLifeStep::Live);
    menu->_slotPlanetLv[0]->ButtonAct_Select();
    EXPECT_EQ(home->_defBoost, def) << "a tap while the menu opens does nothing";
    h.StepSeconds(0.5f);
    ASSERT_EQ(menu->_MenuLifeStep(), MenuLifeStep::Live);
    Tap(menu->_slotPlanetLv[0].get());
    // Called straight after the tap, while the menu is still there. The first choice has to block
    // the second by itself, not by the menu having closed.
    menu->_slotPlanetLv[1]->ButtonAct_Select();
    EXPECT_FLOAT_EQ(home->_defBoost, 1.5f);
    EXPECT_EQ(home->_atkBoost, atk) << "one option per opening";
    EXPECT_TRUE(menu->_slotPlanetLv[0]->_oSelected->activeSelf());
    h.StepSeconds(0.5f);
    EXPECT_EQ(WholeGame::Active(), "PlayerTurn");
}

TEST_F(CommandMenus, TheMenusFitTheSmallScreen) {
    // SetUp has already started a game at the normal size, so it is taken down completely before a
    // new one starts at 800 x 600. The usual TearDown at the end then clears this second game.
    TearDown();
    StartAt(800, 600);
    auto* build = OpenBuildMenu();
    ASSERT_NE(build, nullptr);
    for (auto& slot : build->_slotBuilds) {
        // Hidden slots are skipped, since their place on the screen does not matter.
        if (!slot->sceneObject()->activeSelf()) continue;
        engine::Rect r = slot->GetComponent<engine::RectTransform>()->WorldRect();
        EXPECT_GE(r.y, 0.0f);
        EXPECT_LE(r.y + r.height, 600.0f);
        EXPECT_GE(r.height, 120.0f) << "big enough to read and tap";
    }
    engine::Rect close = build->transform()
                             ->Find("Panel/BtnClose")
                             ->sceneObject()
                             ->GetComponent<engine::RectTransform>()
                             ->WorldRect();
    EXPECT_LE(close.x + close.width, 800.0f);
    // The tap goes to the button's centre on the screen, so it also shows that nothing covers the
    // button at this size.
    Tap(build->transform()->Find("Panel/BtnClose")->sceneObject());
    h.StepSeconds(0.5f);
    EXPECT_EQ(WholeGame::Active(), "PlayerTurn");
}

// The build and level-up menus show the planet in 3D: the flagship's planet in
// the first holder, any other in the second, drawn only by the menu's view.
class PlanetShowcase : public CommandMenus {
protected:
    // The renderer keeps a pointer to the device, which is a member of this fixture, so it is
    // released before the fixture goes away.
    void TearDown() override {
        engine::Renderer::SetDevice(nullptr);
        CommandMenus::TearDown();
    }
    // The showcase model in a holder, checked against the planet's own template.
    void ExpectShowcase(engine::Component* menu, const std::string& box, const PlanetData& planet) {
        bool warden = planet._type == GridType::PlanetWarden;
        auto* wardenHolder = Part(menu, box + "/Warden");
        auto* otherHolder = Part(menu, box + "/Other");
        ASSERT_TRUE(wardenHolder && otherHolder);
        // The two holders exclude each other, so a menu that is reused for another kind of planet
        // must also switch the old holder off.
        EXPECT_EQ(wardenHolder->activeSelf(), warden);
        EXPECT_EQ(otherHolder->activeSelf(), !warden);
        auto* holder = warden ? wardenHolder : otherHolder;
        ASSERT_EQ(holder->transform()->children().size(), 1u) << "one model, the last one replaced";
        auto row = PlanetModel::GetPlanet(planet._type, planet._typeNo);
        ASSERT_NE(row, nullptr);
        // The expected model is looked up from the planet's type, number and model number,
        // independently of the menu, so a wrong choice by the menu shows up as a different name.
        auto* original = engine::Resources::LoadTemplate(row->GetShowcaseTemplate(planet._modelNo));
        ASSERT_NE(original, nullptr);
        auto* model = holder->transform()->children()[0]->sceneObject();
        EXPECT_EQ(model->name(), original->name());
        auto meshes = model->GetComponentsInChildren<engine::MeshRenderer>(true);
        ASSERT_FALSE(meshes.empty());
        for (auto* mesh : meshes) {
            // Layer and view both have to be set on each mesh of the model; one mesh left on
            // another layer could be drawn by the map's cameras.
            EXPECT_EQ(mesh->sceneObject()->layer(), engine::LayerMask::NameToLayer("UI_Render"));
            EXPECT_TRUE(engine::UIModelView::InAnyView(mesh)) << "the map's cameras leave it to the menu";
        }
    }
    // How much of the box's picture changes when its model is hidden.
    int DrawnPixels(engine::Component* menu, const std::string& box, engine::SceneObject* model) {
        engine::Rect r = Part(menu, box)->GetComponent<engine::RectTransform>()->WorldRect();
        // Takes one step so that a change of the model is drawn, then reads the picture back.
        // EXPECT is used because an ASSERT cannot leave a function that returns a value.
        auto frame = [&] {
            h.Step();
            std::vector<uint8_t> px;
            int w = 0, hh = 0;
            EXPECT_TRUE(device.ReadPixels(px, w, hh));
            return px;
        };
        auto with = frame();
        // The same scene is drawn with and without the model, so frame and background cancel out
        // and mostly the model's own pixels remain. The model is shown again afterwards.
        model->SetActive(false);
        auto without = frame();
        model->SetActive(true);
        int changed = 0;
        for (int y = int(r.y); y < int(r.y + r.height); ++y)
            for (int x = int(r.x); x < int(r.x + r.width); ++x) {
                // Rows of the read-back run from the top of the screen.
                size_t i = (size_t(720 - 1 - y) * 1280 + size_t(x)) * 4;
                // Small differences of up to 8 in red or green are ignored. As an example of the
                // index, x = 10 in the bottom row y = 0 is row 719 of the picture, so its pixel
                // starts at (719 x 1280 + 10) x 4 = 3681320.
                if (i + 3 < with.size() && (std::abs(int(with[i]) - int(without[i])) > 8 ||
                                            std::abs(int(with[i + 1]) - int(without[i + 1])) > 8))
                    ++changed;
            }
        return changed;
    }
    // The size must match the screen of the fixture, because DrawnPixels uses 1280 and 720 to find
    // a pixel.
    engine::SoftwareDevice device{1280, 720};
};

TEST_F(PlanetShowcase, TheBuildAndLevelUpMenusShowTheirPlanetInThreeD) {
    // Set before the menu opens, so that everything it shows is drawn into this device.
    engine::Renderer::SetDevice(&device);
    auto* build = OpenBuildMenu();
    ASSERT_NE(build, nullptr);
    // The cell belongs to a planet's territory, and that planet is the one the build menu has to
    // show. It may be the flagship's or another, so the holder is chosen from its type.
    auto planet = user->GetPlanetData(user->GetGridInfo(buildCell)->_planetID);
    ASSERT_NE(planet, nullptr);
    ExpectShowcase(build, "Panel/Planet", *planet);
    auto* holder =
        Part(build, planet->_type == GridType::PlanetWarden ? "Panel/Planet/Warden" : "Panel/Planet/Other");
    EXPECT_GT(DrawnPixels(build, "Panel/Planet", holder->transform()->children()[0]->sceneObject()), 200)
        << "the planet is drawn in its box";
    // The build menu has to close first, so that the level-up event arrives in the player's turn.
    Tap(Part(build, "Panel/BtnClose"));
    h.StepSeconds(0.5f);

    // A planet that is not the flagship's levels up: the other holder shows it.
    std::shared_ptr<PlanetData> other;
    // The loop does not stop at the first match: the last planet that is not the flagship's is
    // used, and any of them would do.
    for (auto& [id, p] : user->GetPlanetDataDic(GameController::_gameMode))
        if (p && p->_type != GridType::PlanetWarden) other = p;
    ASSERT_NE(other, nullptr);
    GameState::_planetUp = other;
    FsmEntity::SendEvent("LEVELUP");
    h.StepSeconds(0.5f);
    auto* levelUp = menus->FindMenuFromActived<MenuInGameLevelUp>("MenuInGameLevelUp");
    ASSERT_NE(levelUp, nullptr);
    // The level-up menu keeps its planet under another path but follows the same rules, so the
    // same check serves both menus.
    ExpectShowcase(levelUp, "Window/Planet", *other);
}

}  // namespace
