// A new player's first chapter, from the title page to the result screen, by
// taps on screen positions only: the title's Start, the main menu's story
// button, chapter 1's Start, the opening story and every tutorial step, then
// thirty turns at most of taps on the map's cells (a ship, then where it goes or
// what it strikes), on the occupy button over a ship's marker, on the flagship
// planet for the ship list and its slots, on own territory for the build list,
// on a locked slot's tech card, on level-up options, and on the side menu's
// flagship and End turn buttons. Off-screen cells are
// brought into view by dragging the map. The decisions read the world and are
// the scripted player's (tests/game/WholeGameDriver.h); every action is a
// touch; the chapter is won and the result screen shows it. At 1280x720 and
// 800x600.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "../WholeGameDriver.h"
#include "BootedAppFixture.h"
#include "engine/core/Application.h"
#include "engine/core/StartupHooks.h"
#include "engine/render/Camera.h"
#include "engine/services/AndroidBridge.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/MenuStartPage.h"
#include "framework/ui/ModalNormal.h"
#include "framework/ui/TutorialEntity.h"
#include "framework/ui/TutorialManager.h"
#include "game/screens/battle/MenuInGameInfo.h"
#include "game/screens/battle/MenuInGameLevelUp.h"
#include "game/screens/battle/MenuInGameMakeList.h"
#include "game/screens/battle/MenuInGameMakeShipList.h"
#include "game/screens/battle/MenuInGameSide.h"
#include "game/screens/battle/MenuStory.h"
#include "game/screens/battle/MenuStoryResult.h"
#include "game/screens/battle/MenuToon.h"
#include "game/screens/battle/ModalTechInfo.h"
#include "game/screens/battle/UIShipInfo.h"
#include "game/screens/battle/UISlotBuild.h"
#include "game/screens/battle/UISlotLvUp.h"
#include "game/screens/battle/UISlotShip.h"
#include "game/screens/frontend/MenuCampaignSelect.h"
#include "game/screens/frontend/MenuSelectGameType.h"
#include "game/screens/frontend/ModalAttendanceReward.h"
#include "tools/StageShotScript.h"

namespace {

using namespace QXPackage;
using namespace QXPackage::Vorlane;
using stageshot::ActiveState;
using stageshot::StepUntil;

using bootedapp::Live;

class FirstChapterByTaps : public bootedapp::BootedApp<::testing::TestWithParam<std::pair<int, int>>> {
protected:
    void SetUp() override {
        auto [w, hgt] = GetParam();
        engine::Application::SetScreen(w, hgt, 0);
        BootedApp::SetUp();
    }
    void TearDown() override {
        engine::Application::SetScreen(1280, 720, 0);
        BootedApp::TearDown();
    }

    // ---- taps ------------------------------------------------------------------

    static engine::SceneObject* Part(engine::Component* root, const std::string& path) {
        auto* t = root ? root->transform()->Find(path) : nullptr;
        return t ? t->sceneObject() : nullptr;
    }
    static glm::vec2 Centre(engine::SceneObject* o) {
        return o->GetComponent<engine::RectTransform>()->WorldRect().center();
    }
    void Tap(engine::SceneObject* o, float settle = 0.4f) {
        ASSERT_NE(o, nullptr);
        ASSERT_TRUE(o->activeInHierarchy()) << o->name();
        h.Touch(Centre(o));
        h.StepSeconds(settle);
        ++taps;
    }
    void Tap(engine::Component* root, const std::string& path, float settle = 0.4f) {
        auto* o = Part(root, path);
        ASSERT_NE(o, nullptr) << path;
        Tap(o, settle);
    }

    // The part of the screen that shows the map with no panel over it.
    bool InClearView(glm::vec2 p) const {
        auto [w, hgt] = GetParam();
        return p.x > 0.22f * float(w) && p.x < 0.72f * float(w) && p.y > 0.22f * float(hgt) &&
               p.y < 0.72f * float(hgt);
    }
    static glm::vec2 OnScreen(Point cell) {
        auto* cam = engine::Camera::main();
        glm::vec3 at = cam->WorldToScreenPoint(MakeWorldHexa::Instance()->GetPointFromMat(cell));
        return {at.x, at.y};
    }
    // Drags the map until the cell lies in the clear view (the camera stops at
    // the map's edges, so a cell near them may stay short of it), then taps it.
    void TapCell(Point cell, float settle = 0.5f) {
        auto [w, hgt] = GetParam();
        glm::vec2 centre{0.47f * float(w), 0.47f * float(hgt)};
        for (int i = 0; i < 8 && !InClearView(OnScreen(cell)); ++i) {
            glm::vec2 away = centre - OnScreen(cell);
            float most = 0.3f * float(hgt);
            if (glm::length(away) > most) away *= most / glm::length(away);
            h.Drag(centre, centre + away, 8);
            h.StepSeconds(0.8f);  // the glide after the finger lifts
        }
        // The map coasts a little after a drag or a focus glide: tap once it stands still.
        for (int i = 0, still = 0; i < 240 && still < 3; ++i) {
            glm::vec2 before = OnScreen(cell);
            h.Step();
            still = glm::length(OnScreen(cell) - before) < 0.25f ? still + 1 : 0;
        }
        glm::vec2 p = OnScreen(cell);
        ASSERT_TRUE(p.x > 0 && p.y > 0 && p.x < float(w) && p.y < float(hgt)) << cell.ToString();
        h.Touch(p);
        h.StepSeconds(settle);
        ++taps;
    }

    // Steps frames until the test holds, for at most the given seconds of game time.
    template <class Test>
    bool WaitFor(Test test, float seconds = 3.0f) {
        for (int i = 0; i < int(seconds * 60) && !test(); ++i) h.Step();
        return test();
    }

    // ---- what is on screen -----------------------------------------------------

    void UntilPlayerTurnOrEnd() {
        StepUntil([] {
            auto s = ActiveState();
            return s == "PlayerTurn" || s == "LevelUpMenu" || s == "StoryResult" || s == "StoryClose";
        });
    }
    // Dialogs that stand between the player and the map: the new-turn notice,
    // story pages, the tutorial's steps, a level-up choice.
    bool AnswerWhatIsOpen() {
        auto* menus = MenuManager::Instance();
        // The new-turn notice comes in with a short tween as the turn opens:
        // one still coming in is waited for, so no tap falls on its dim.
        if (auto* notice = menus ? menus->FindMenuFromActived<ModalNormal>("modalNewTurn") : nullptr) {
            WaitFor([notice] { return notice->_MenuLifeStep() != MenuLifeStep::Opening; });
            if (notice->_MenuLifeStep() == MenuLifeStep::Live) {
                Tap(notice->_oYes.get());
                return true;
            }
        }
        for (auto* story : engine::FindObjectsOfType<MenuStory>())
            if (story->sceneObject()->activeInHierarchy() && story->_MenuLifeStep() == MenuLifeStep::Live) {
                auto* next = Part(story, "Stage/Box/Next");
                if (next && next->activeInHierarchy())
                    Tap(next);
                else
                    story->OnButtonNext();
                ++storyPages;
                return true;
            }
        if (auto* comic = engine::FindObjectOfType<MenuToon>();
            comic && comic->_MenuLifeStep() == MenuLifeStep::Live) {
            Tap(comic, "BtnSkip", 0.5f);
            return true;
        }
        if (TutorialManager::IsInTutorial()) {
            auto* tutorials = TutorialManager::_instance.get();
            auto* next = tutorials && tutorials->tutorialEntity
                             ? tutorials->tutorialEntity->transform()->Find("Overlay/Box/BtnNext")
                             : nullptr;
            if (next && next->sceneObject()->activeInHierarchy()) {
                Tap(next->sceneObject(), 0.7f);
                ++tutorialSteps;
                return true;
            }
        }
        // A command list that a tap opened by mistake is closed with its own button.
        for (auto [state, menu] :
             {std::pair<const char*, engine::Component*>{"BuildMenu", MenuInGameMakeList::Instance()},
              {"ShipMenu", MenuInGameMakeShipList::Instance()}})
            if (ActiveState() == state && menu && menu->sceneObject()->activeInHierarchy()) {
                Tap(menu, "Panel/BtnClose", 0.5f);
                ++strayMenus;
                return true;
            }
        if (ActiveState() == "LevelUpMenu" && WaitFor([] { return Live<MenuInGameLevelUp>(); })) {
            auto* menu = MenuInGameLevelUp::Instance();
            for (auto& slot : menu->_slotPlanetLv)
                if (slot && slot->sceneObject()->activeInHierarchy()) {
                    Tap(slot->sceneObject(), 0.8f);
                    ++levelUps;
                    break;
                }
            WaitFor([] { return ActiveState() != "LevelUpMenu"; });
            return true;
        }
        return false;
    }

    static bool Busy() {
        auto* c = GameController::Instance();
        if (!c || c->_isMoveShip()) return true;
        auto side = Side();
        if (side)
            for (auto& u : side->_unitList)
                if (u && u->_isAlive && u->_state != GridMover::kIdle) return true;
        return false;
    }
    void Settle() {
        StepUntil([] { return !Busy(); });
        h.StepSeconds(0.3f);
    }
    static std::shared_ptr<UserState> Side() {
        auto user = UserData::Instance;
        auto game = user ? user->GetPlayData() : nullptr;
        return game ? game->GetTeam(0) : nullptr;
    }

    // ---- the player's turn -----------------------------------------------------

    // The occupy button over the marker of a ship that begins its turn on a planet it does not own.
    bool Occupy() {
        auto side = Side();
        for (auto& u : side->_unitList) {
            if (!u || !u->_isAlive || !u->_uiInfo) continue;
            auto* button = u->_uiInfo->_oOccupyBtn.get();
            if (!button || !button->activeInHierarchy()) continue;
            if (!InClearView(Centre(button))) TapCell(u->_currentGrid, 0.3f);  // brings it into view
            if (!button->activeInHierarchy()) continue;
            int owned = int(side->_ownedPlanets.size());
            Tap(button);
            if (int(side->_ownedPlanets.size()) > owned) ++planetsTaken;
            return true;
        }
        return false;
    }

    // A locked slot offers its tech: the tech card's Learn button buys it when
    // it can be learned and paid for (the card closes), else the card is closed. True when
    // the slot's tech is learned afterwards.
    bool LearnThrough(engine::SceneObject* slot, engine::SceneObject* lock) {
        if (!lock || !lock->activeSelf()) return true;
        Tap(slot, 0.5f);
        if (!WaitFor([] { return Live<ModalTechInfo>(); })) return false;
        // The Learn button shows only on a tech whose earlier techs are learned.
        auto* learn = Part(ModalTechInfo::Instance(), "Window/Pages/Learnable/BtnLearn");
        if (learn && learn->activeInHierarchy()) Tap(learn, 0.6f);
        if (Live<ModalTechInfo>()) Tap(ModalTechInfo::Instance(), "Window/BtnClose", 0.6f);
        WaitFor([] { return !Live<ModalTechInfo>(); });
        if (!lock->activeSelf()) ++techsLearned;
        return !lock->activeSelf();
    }

    // The flagship planet opens the ship list; designs are tried cruisers
    // first, then fighters, then patrols, a locked one learned through its tech
    // card, and the first that can be paid for is launched.
    bool Produce() {
        auto side = Side();
        std::shared_ptr<PlanetData> home;
        for (auto& p : side->_ownedPlanets)
            if (p && p->_type == GridType::PlanetWarden) home = p;
        auto* world = MakeWorldHexa::Instance();
        if (!home || !side->CheckCapacity() || !world->CheckPointHasShipBuildSpace(home->_grid, 0))
            return false;
        TapCell(home->_grid);
        if (!WaitFor([] { return ActiveState() == "ShipMenu" && Live<MenuInGameMakeShipList>(); }))
            return false;
        auto* menu = MenuInGameMakeShipList::Instance();
        std::vector<UISlotShip*> slots;
        for (auto& slot : menu->_slotBuilds)
            if (slot && slot->sceneObject()->activeInHierarchy() && slot->_unitData &&
                wholegame::ShipRank(slot->_unitData->_type) < 9)
                slots.push_back(slot.get());
        std::stable_sort(slots.begin(), slots.end(), [](auto* a, auto* b) {
            return wholegame::ShipRank(a->_unitData->_type) < wholegame::ShipRank(b->_unitData->_type);
        });
        for (UISlotShip* slot : slots) {
            if (!LearnThrough(slot->sceneObject(), slot->_oLock.get())) continue;
            if (!slot->_hasSpace || !slot->_hasCapa || slot->_discountedStar > side->_star.Value() ||
                slot->_discountedGas > side->_gas.Value())
                continue;
            int units = int(side->_unitList.size());
            Tap(slot->sceneObject(), 0.6f);
            WaitFor([] { return ActiveState() == "PlayerTurn"; });
            if (int(side->_unitList.size()) > units) ++shipsBuilt;
            return int(side->_unitList.size()) > units;
        }
        Tap(menu, "Panel/BtnClose");
        WaitFor([] { return ActiveState() == "PlayerTurn"; });
        return false;
    }

    // A free own territory cell opens the build list; the first building that
    // is learned (or learned there through its tech card) and paid for is
    // placed. Each cell is tried once a turn.
    bool Build() {
        auto side = Side();
        auto user = UserData::Instance;
        for (auto& [point, cell] : user->GetGridDataDic()) {
            if (!cell || cell->_teamID != 0 || cell->_buildingType != BuildingType::None ||
                cell->CheckInPlanet() || cell->_unitInfo || tried.count({point.x, point.y}))
                continue;
            if (!MakeWorldHexa::Instance()->IsOnMap(point)) continue;
            tried.insert({point.x, point.y});
            TapCell(point);
            if (!WaitFor([] { return ActiveState() == "BuildMenu" && Live<MenuInGameMakeList>(); })) continue;
            auto* menu = MenuInGameMakeList::Instance();
            for (auto& slot : menu->_slotBuilds) {
                if (!slot || !slot->sceneObject()->activeInHierarchy() || !slot->_model) continue;
                if (!LearnThrough(slot->sceneObject(), slot->_oLock.get())) continue;
                if (slot->_model->_cost > side->_star.Value()) continue;
                Tap(slot->sceneObject(), 0.5f);
                WaitFor([] { return ActiveState() == "PlayerTurn"; });
                // The planet takes the building's experience a moment later,
                // which may open a level-up choice: it is answered before the next tap.
                h.StepSeconds(0.8f);
                if (cell->_buildingType != BuildingType::None) ++buildingsBuilt;
                return true;
            }
            Tap(menu, "Panel/BtnClose");
            WaitFor([] { return ActiveState() == "PlayerTurn"; });
            return true;
        }
        return false;
    }

    // Selects the next unit that can act by a tap on it; a second tap goes
    // where the shared choice says: a foe in reach, else towards a free planet
    // or the nearest opposing flagship. The flagship is left alone: its cell
    // and the side menu's flagship button (a tap on that cell) reach its
    // planet, which opens the ship list.
    bool Move() {
        auto side = Side();
        auto* c = GameController::Instance();
        std::vector<GridMover*> order;
        for (auto& u : side->_unitList)
            if (u) order.push_back(u.get());
        for (GridMover* unit : order) {
            if (moved.count(unit) || !unit->IsActionable()) continue;
            moved.insert(unit);
            auto info = unit->GetShipInfo();
            if (!info || info->_isMove) continue;
            while (AnswerWhatIsOpen()) {
            }
            TapCell(unit->_currentGrid, 0.9f);  // the camera glides to the chosen ship
            if (c->_currentGridMover.get() != unit) continue;
            auto move = wholegame::ChooseMove(*unit, false, true, claimed);
            // Nothing to do: the unit stays selected until the next one is tapped
            // (a second tap on it would also act on the cell beneath).
            if (!move.found) continue;
            if (move.claimsPlanet) claimed.insert({move.target.x, move.target.y});
            if (move.attack) ++attacks;
            TapCell(move.target, 0.5f);
            Settle();
            return true;
        }
        return false;
    }

    void EndTurn() {
        auto* side = MenuInGameSide::Instance();
        ASSERT_NE(side, nullptr);
        Tap(side, "Column/BtnEndTurn", 0.5f);
    }

    // One turn of the player, then the opponents' turns up to the next one (or the end).
    void PlayTurn() {
        moved.clear();
        claimed.clear();
        tried.clear();
        for (int i = 0; i < 40 && ActiveState() == "PlayerTurn" && Occupy(); ++i) AnswerWhatIsOpen();
        for (int i = 0; i < 12 && ActiveState() == "PlayerTurn" && Produce(); ++i) AnswerWhatIsOpen();
        for (int i = 0; i < 60 && ActiveState() == "PlayerTurn" && Build(); ++i) AnswerWhatIsOpen();
        for (int i = 0; i < 40 && ActiveState() == "PlayerTurn" && !GameState::_endGame; ++i) {
            while (AnswerWhatIsOpen()) {
            }
            if (ActiveState() != "PlayerTurn" || !Move()) break;
        }
        while (AnswerWhatIsOpen()) {
        }
        if (ActiveState() == "PlayerTurn" && !GameState::_endGame) EndTurn();
    }

    // From the title page to chapter 1's first turn: the attendance popup
    // closed, the opening comic paged through, the notice and the tutorial answered.
    void ToTheFirstTurn() {
        // Title page, main menu (the first day's attendance popup closed), chapter selection.
        ASSERT_TRUE(StepUntil([] { return Live<MenuStartPage>(); }));
        Tap(MenuStartPage::Instance(), "Start");
        ASSERT_TRUE(StepUntil([] { return ActiveState() == "MainMenu" && Live<MenuSelectGameType>(); }));
        ASSERT_TRUE(StepUntil([] { return Live<ModalAttendanceReward>(); }));
        Tap(ModalAttendanceReward::Instance(), "Window/Close");
        Tap(MenuSelectGameType::Instance(), "Column/Campaign");
        ASSERT_TRUE(StepUntil([] { return ActiveState() == "Campaign" && Live<MenuCampaignSelect>(); }));
        Tap(MenuCampaignSelect::Instance(), "Buttons/Start/Btn");

        // The chapter's opening comic, paged through with its Next button.
        ASSERT_TRUE(StepUntil([] {
            auto s = ActiveState();
            return s == "PlayerTurn" ||
                   (s == "OpenStory" && engine::FindObjectOfType<MenuToon>() &&
                    engine::FindObjectOfType<MenuToon>()->_MenuLifeStep() == MenuLifeStep::Live);
        })) << ActiveState();
        ASSERT_EQ(ActiveState(), "OpenStory") << "chapter 1 opens with its comic";
        auto* comic = engine::FindObjectOfType<MenuToon>();
        for (int page = 0; page < 3; ++page) {
            h.StepSeconds(0.4f);  // the page comes in after the transition
            EXPECT_EQ(comic->_page.currentTabNum, page);
            Tap(comic, "BtnSkip", 0.1f);
        }
        // The new-turn notice and the tutorial, answered by taps.
        UntilPlayerTurnOrEnd();
        ASSERT_EQ(ActiveState(), "PlayerTurn");
        EXPECT_EQ(GameState::Instance()->_mapID, "campaign01");
        h.StepSeconds(0.5f);
        for (int i = 0; i < 40 && AnswerWhatIsOpen(); ++i) {
        }
        EXPECT_GE(tutorialSteps, 5) << "every step of the first game's tutorial";
        EXPECT_FALSE(TutorialManager::IsInTutorial());
    }

    int taps = 0, storyPages = 0, tutorialSteps = 0, levelUps = 0, strayMenus = 0;
    int shipsBuilt = 0, buildingsBuilt = 0, planetsTaken = 0, attacks = 0, techsLearned = 0;
    std::set<GridMover*> moved;
    std::set<std::pair<int, int>> claimed, tried;
};

TEST_P(FirstChapterByTaps, FromTheTitlePageToTheChaptersResult) {
    ToTheFirstTurn();
    if (HasFatalFailure()) return;

    auto game = UserData::Instance->GetPlayData();
    int lastTurn = 0;
    while (!GameState::_endGame && game->_turn.Value() <= game->_maxTurn) {
        ASSERT_EQ(ActiveState(), "PlayerTurn") << "turn " << game->_turn.Value();
        int turn = game->_turn.Value();
        ASSERT_GT(turn, lastTurn) << "every End turn opens the next turn";
        lastTurn = turn;
        PlayTurn();
        UntilPlayerTurnOrEnd();
        while (AnswerWhatIsOpen()) {
        }
        UntilPlayerTurnOrEnd();
        if (GameState::_endGame) break;
    }

    // The chapter's result screen (after its closing comic when won) tells the end the game recorded.
    ASSERT_TRUE(StepUntil([] { return ActiveState() == "StoryResult"; })) << ActiveState();
    h.StepSeconds(0.8f);
    auto* result = MenuManager::Instance()->FindMenuFromActived<MenuStoryResult>("menuStoryResult");
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(GameState::_endGame);
    EXPECT_EQ(result->_tTitle->text, ResultReward::TitleText(GameState::_stageClear))
        << (GameState::_stageClear ? "won" : "lost") << " on turn " << game->_turn.Value() << " of "
        << game->_maxTurn;
    RecordProperty("turns", game->_turn.Value());
    std::printf(
        "%s on turn %d of %d: %d ships built, %d buildings, %d techs, %d level-ups, %d planets taken, "
        "%d attacks, %d lists opened by a missed tap, %d taps\n",
        GameState::_stageClear ? "won" : "lost", game->_turn.Value(), game->_maxTurn, shipsBuilt,
        buildingsBuilt, techsLearned, levelUps, planetsTaken, attacks, strayMenus, taps);
    EXPECT_TRUE(GameState::_stageClear)
        << "played as the scripted player plays, by taps only, the chapter is won";
    EXPECT_EQ(ActiveState(), "StoryResult");
    EXPECT_GT(shipsBuilt, 0) << "ships were launched from the ship list";
    EXPECT_GT(attacks, 0) << "ships struck the opponent by taps";
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstChapterByTaps,
                         ::testing::Values(std::pair<int, int>{1280, 720}, std::pair<int, int>{800, 600}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

// A Fighter launched on turn 1 through the side menu's flagship button takes
// the first free neighbour of the flagship planet in table order, (-5,-4) at
// the map's left edge. On an even row its neighbours are (-5,-3), where the
// chapter's first ship stands, the asteroid (-5,-5), the planet and three cells
// off the map: it is hemmed in, so a tap on it marks no cell and a tap two
// cells away acts on that cell instead. Once the first ship moves off, the
// Fighter's tap marks where it may go and a tap there moves it.
class FirstChapterLaunch : public FirstChapterByTaps {
protected:
    // The cells the shown move markers let a tap move to.
    static std::vector<Point> MarkedCells() {
        std::vector<Point> area;
        for (auto& [p, cell] : UserData::Instance->GetGridDataDic())
            if (cell && cell->_movableArea && !cell->_unitInfo) area.push_back(p);
        return area;
    }
    // A marked cell two steps from `from`.
    static bool TwoAway(Point from, Point& target) {
        auto* world = MakeWorldHexa::Instance();
        auto near = world->NeighborsArea(from, 1), far = world->NeighborsArea(from, 2);
        for (const Point& p : MarkedCells())
            if (std::find(near.begin(), near.end(), p) == near.end() &&
                std::find(far.begin(), far.end(), p) != far.end()) {
                target = p;
                return true;
            }
        return false;
    }
};

TEST_P(FirstChapterLaunch, AFighterLaunchedBesideTheFirstShipIsHemmedInUntilThatShipMoves) {
    ToTheFirstTurn();
    if (HasFatalFailure()) return;
    auto side = Side();
    auto game = UserData::Instance->GetPlayData();
    auto* c = GameController::Instance();
    Tap(MenuInGameSide::Instance(), "Column/BtnWarden", 0.9f);
    ASSERT_TRUE(WaitFor([] { return ActiveState() == "ShipMenu" && Live<MenuInGameMakeShipList>(); }))
        << ActiveState();
    UISlotShip* fighter = nullptr;
    for (auto& slot : MenuInGameMakeShipList::Instance()->_slotBuilds)
        if (slot && slot->sceneObject()->activeInHierarchy() && slot->_unitData &&
            slot->_unitData->_type == ShipType::Fighter)
            fighter = slot.get();
    ASSERT_NE(fighter, nullptr);
    ASSERT_TRUE(LearnThrough(fighter->sceneObject(), fighter->_oLock.get()));
    Tap(fighter->sceneObject(), 0.6f);
    ASSERT_TRUE(WaitFor([] { return ActiveState() == "PlayerTurn"; })) << ActiveState();
    GridMover *ship = nullptr, *first = nullptr;
    for (auto& u : side->_unitList)
        if (u && u->GetShipInfo() && u->GetShipInfo()->_type == ShipType::Fighter) ship = u.get();
    ASSERT_NE(ship, nullptr) << "the Fighter was launched";
    const Point edge(-5, -4), firstCell(-5, -3);
    ASSERT_EQ(ship->_currentGrid, edge);
    auto firstInfo = UserData::Instance->GetGridInfo(firstCell);
    ASSERT_TRUE(firstInfo->_unitInfo) << "the chapter's first ship stands beside it";
    first = firstInfo->_unitInfo.get();

    while (AnswerWhatIsOpen()) {
    }
    EndTurn();
    UntilPlayerTurnOrEnd();
    while (AnswerWhatIsOpen()) {
    }
    UntilPlayerTurnOrEnd();
    ASSERT_EQ(ActiveState(), "PlayerTurn");
    ASSERT_EQ(game->_turn.Value(), 2);
    Settle();
    while (AnswerWhatIsOpen()) {
    }

    // Hemmed in: selected with its cancel button, but no cell to go to.
    TapCell(edge, 0.9f);
    ASSERT_EQ(c->_currentGridMover.get(), ship);
    EXPECT_TRUE(MarkedCells().empty());
    auto* cancel = MenuInGameInfo::Instance() ? MenuInGameInfo::Instance()->_btnMoveCancel.get() : nullptr;
    ASSERT_NE(cancel, nullptr);
    EXPECT_TRUE(cancel->activeSelf()) << "the move markers count as shown";
    Tap(cancel, 0.5f);
    EXPECT_EQ(c->_currentGridMover.get(), nullptr);

    // The first ship moves two cells off; then the Fighter may follow.
    TapCell(firstCell, 0.9f);
    ASSERT_EQ(c->_currentGridMover.get(), first);
    Point away;
    ASSERT_TRUE(TwoAway(firstCell, away)) << "the first ship has room to go";
    TapCell(away);
    Settle();
    ASSERT_EQ(first->_currentGrid, away);

    TapCell(edge, 0.9f);
    ASSERT_EQ(c->_currentGridMover.get(), ship);
    auto area = MarkedCells();
    EXPECT_NE(std::find(area.begin(), area.end(), firstCell), area.end()) << "the freed cell is marked";
    Point target;
    ASSERT_TRUE(TwoAway(edge, target));
    TapCell(target);
    Settle();
    EXPECT_EQ(ship->_currentGrid, target);
    EXPECT_EQ(ActiveState(), "PlayerTurn") << "the tap moved the ship and opened no list";
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstChapterLaunch, ::testing::Values(std::pair<int, int>{800, 600}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
