// The battle map's side menu and turn label in a seeded stage game: the
// counters' texts, the turn label from the first turn on, a tap on "End turn"
// ending the turn through the scene graph and the label following the next
// turn, the tech counter deaf to opponents' techs but following the player's
// stars, and the flagship button acting as a tap on the flagship's cell (the
// home planet's, which offers the ship menu). Played
// at 1280x720 and at 800x600.
#include <gtest/gtest.h>

#include <string>

#include "../WholeGameDriver.h"
#include "engine/core/Application.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/ModalNormal.h"
#include "game/screens/battle/MenuInGameSide.h"
#include "game/screens/battle/MenuTurn.h"

namespace {

using namespace QXPackage;
using namespace QXPackage::Vorlane;
using wholegame::GameSetup;
using wholegame::WholeGame;

TEST(SideMenuTexts, IncomeShowsGasOnlyWhenThereIsAnyAndTheTurnHasItsSuffix) {
    struct Case {
        int star, gas;
        std::string text;
    };
    // A zero star income is still written as "+0", while zero gas drops its whole line, line break
    // included.
    for (const Case& c : {Case{10, 0, "<sprite name=star>+10"}, Case{0, 0, "<sprite name=star>+0"},
                          Case{12, 3, "<sprite name=star>+12\n<sprite name=gas>+3"}})
        EXPECT_EQ(MenuInGameSide::GainText(c.star, c.gas), c.text) << c.star << " " << c.gas;
    EXPECT_EQ(MenuTurn::TurnText(1), "1<size=80%> 턴</size>");
    EXPECT_EQ(MenuTurn::TurnText(12), "12<size=80%> 턴</size>");
}

class SideMenu : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    // Brings each test to the player's first turn with the side menu live. A failed ASSERT in here
    // keeps the test body from running, so the bodies may use menus and side without checking
    // them.
    void SetUp() override {
        auto [w, hgt] = GetParam();
        // The size is set before the game starts, so the menus are laid out for it from the
        // beginning.
        engine::Application::SetScreen(w, hgt, 0);
        GameSetup setup;
        setup.mode = 1;
        setup.seed = 5;
        ASSERT_TRUE(game.Start(setup));
        // At most 60 * 30 = 1800 steps; a game that never reaches the player's turn fails the
        // assert below and does not hang.
        for (int i = 0; i < 60 * 30 && WholeGame::Active() != "PlayerTurn"; ++i) h.Step();
        ASSERT_EQ(WholeGame::Active(), "PlayerTurn");
        menus = MenuManager::Instance();
        ASSERT_NE(menus, nullptr);
        h.StepSeconds(0.5f);
        // The new-turn notice is answered first, as a player would.
        if (auto* notice = menus->FindMenuFromActived<ModalNormal>("modalNewTurn")) Tap(notice->_oYes.get());
        // Gives the notice time to close and the side menu time to reach Live before it is looked
        // up.
        h.StepSeconds(0.5f);
        side = MenuInGameSide::Instance();
        ASSERT_NE(side, nullptr);
        ASSERT_EQ(side->_MenuLifeStep(), MenuLifeStep::Live);
    }
    // Later tests expect the default size, so it is restored whatever the parameter was. The save
    // worker is waited for before the process state is cleared, so that no save is still running
    // on it.
    void TearDown() override {
        engine::Application::SetScreen(1280, 720, 0);
        if (auto core = GameCoreState::Instance()) core->WaitForSaveWorker();
        wholegame::ClearProcessState();
    }
    // The path is relative to the side menu's own transform; a missing part gives null.
    engine::SceneObject* Part(const std::string& path) {
        auto* t = side->transform()->Find(path);
        return t ? t->sceneObject() : nullptr;
    }
    // Touches the centre of the rectangle on screen, so the input takes the same way as a finger.
    // The ASSERT leaves only this helper: after a null object the calling test goes on.
    void Tap(engine::SceneObject* o) {
        ASSERT_NE(o, nullptr);
        h.Touch(o->GetComponent<engine::RectTransform>()->WorldRect().center());
    }
    // An unset label reads as "(none)", so it fails a comparison and does not crash the test.
    static std::string TextOf(engine::Ref<engine::Text>& t) { return t ? t->text : "(none)"; }

    // Declared before the game so that it is destroyed after it. The two pointers below own
    // nothing.
    engine::testing::Harness h;
    WholeGame game;
    MenuManager* menus = nullptr;
    MenuInGameSide* side = nullptr;
};

TEST_P(SideMenu, ShowsTheCountersAndItsButtonsFitTheScreen) {
    auto [w, hgt] = GetParam();
    auto user = UserData::Instance;
    auto play = user->GetPlayData();
    // The expected texts are computed from the user data, so the test does not depend on the
    // numbers this seed happens to give.
    EXPECT_EQ(TextOf(side->_tNextU), std::to_string(user->GetUnitActionable(1)));
    EXPECT_EQ(TextOf(side->_tTech), std::to_string(user->GetAvailableTechCount(0, 1)));
    EXPECT_EQ(TextOf(side->_tGainRes),
              MenuInGameSide::GainText(play->_addStar.Value(), play->_addGas.Value()));
    auto* turn = Part("Column/Turn")->GetComponent<MenuTurn>();
    ASSERT_NE(turn, nullptr);
    EXPECT_EQ(TextOf(turn->_tTurnCount), MenuTurn::TurnText(1));
    for (const char* b : {"Column/BtnTech", "Column/BtnNextUnit", "Column/BtnWarden", "Column/BtnEndTurn"}) {
        // Each button must lie wholly on the screen: at 800x600 its right edge may reach 800 and
        // its far vertical edge 600, but no further.
        engine::Rect r = Part(b)->GetComponent<engine::RectTransform>()->WorldRect();
        EXPECT_GE(r.x, 0.0f) << b;
        EXPECT_GE(r.y, 0.0f) << b;
        EXPECT_LE(r.x + r.width, float(w)) << b;
        EXPECT_LE(r.y + r.height, float(hgt)) << b;
        EXPECT_GE(r.height, 40.0f) << b << ": big enough for a finger";
    }
}

TEST_P(SideMenu, EndTurnTapGoesThroughTheGraphAndTheLabelFollowsTheTurn) {
    Tap(Part("Column/BtnEndTurn"));
    EXPECT_NE(WholeGame::Active(), "PlayerTurn");
    // Up to 7200 steps for the opponents to play their turns.
    for (int i = 0; i < 60 * 120 && WholeGame::Active() != "PlayerTurn"; ++i) h.Step();
    ASSERT_EQ(WholeGame::Active(), "PlayerTurn");
    EXPECT_EQ(UserData::Instance->GetPlayData()->_turn.Value(), 2);
    h.StepSeconds(0.5f);
    // Fetched again before use, because Part() searches under this pointer and the menu has been
    // away during the other turns.
    side = MenuInGameSide::Instance();
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(side->_MenuLifeStep(), MenuLifeStep::Live) << "the side menu comes back with the player's turn";
    auto* turn = Part("Column/Turn")->GetComponent<MenuTurn>();
    EXPECT_EQ(TextOf(turn->_tTurnCount), MenuTurn::TurnText(2));
}

TEST_P(SideMenu, TechCounterIgnoresOpponentsButFollowsThePlayersStars) {
    auto play = UserData::Instance->GetPlayData();
    // A marker that any refresh overwrites: if it is still there, the counter did not react.
    // Raising the event for team 1 must leave it, for team 0, the player, replace it.
    side->_tTech->SetText("stale");
    play->_onTechChange.Raise(1, TechType::Rock_a1);
    EXPECT_EQ(side->_tTech->text, "stale");
    play->_onTechChange.Raise(0, TechType::Rock_a1);
    EXPECT_NE(side->_tTech->text, "stale");
    side->_tTech->SetText("stale");
    auto player = play->GetTeam(0);
    // No step is taken between the change and the check, so the label has to follow the stars
    // within SetValue itself.
    player->_star.SetValue(player->_star.Value() + 500);
    EXPECT_EQ(side->_tTech->text, std::to_string(UserData::Instance->GetAvailableTechCount(0, 1)));
}

TEST_P(SideMenu, FlagshipButtonActsAsATapOnTheFlagshipsCell) {
    ASSERT_FALSE(GameController::_myWarden.empty());
    GridMover* focused = nullptr;
    // The lambda writes to a local variable, so the spy must be taken off the static event before
    // the test returns.
    QXListener<GridMover*> spy(this, [&focused](GridMover* m) { focused = m; });
    GameController::onFocusChange += spy;
    // Remembers where the log stood, so that only lines written by this tap are searched.
    size_t before = h.log.Lines().size();
    Tap(Part("Column/BtnWarden"));
    GameController::onFocusChange -= spy;
    GridMover* warden = GameController::_myWarden[0].get();
    EXPECT_EQ(focused, warden) << "the map camera is told to focus the flagship";
    // The flagship stands on its home planet: a tap there offers the ship menu.
    bool tapped = false, shipMenu = false;
    auto lines = h.log.Lines();
    for (size_t i = before; i < lines.size(); ++i) {
        // Compares with the exact log text, two spaces included, followed by the flagship's cell.
        // Rewording that log line breaks this test.
        tapped = tapped || lines[i].text == "초기 클릭  " + warden->_currentGrid.ToString();
        shipMenu = shipMenu || lines[i].text == "phase ShipMenu";
    }
    EXPECT_TRUE(tapped);
    EXPECT_TRUE(shipMenu);
}

// Runs every TEST_P above once per size. The generated names, such as 800x600, use only letters
// and digits because GoogleTest accepts no other signs but the underscore.
INSTANTIATE_TEST_SUITE_P(Screens, SideMenu,
                         ::testing::Values(std::pair<int, int>{1280, 720}, std::pair<int, int>{800, 600}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
