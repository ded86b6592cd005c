// The menus of the shipped game scene in a seeded stage game: the services the
// scene holds, the new-turn notice answered with a tap on its button at
// 1280x720 and at 800x600, a rule's warning toast on screen, the
// not-enough-currency dialog the wallet opens and Escape closing it, and the
// designer calls of every shipped scene and menu template resolving.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../WholeGameDriver.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "engine/ui/CanvasElements.h"
#include "engine/ui/Text.h"
#include "framework/Localization.h"
#include "framework/TimeScaleManager.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/ModalNormal.h"
#include "framework/ui/ToasterMessage.h"
#include "framework/ui/ToasterMessageWithImageText.h"
#include "game/screens/battle/MenuInGameStat.h"
#include "game/screens/frontend/ModalNotEnoughCredit.h"

namespace {

using namespace QXPackage;
using namespace QXPackage::Vorlane;
using wholegame::GameSetup;
using wholegame::WholeGame;

class GameSceneMenus : public ::testing::Test {
protected:
    void StartAt(int width, int height) {
        engine::Application::SetScreen(width, height, 0);
        GameSetup setup;
        setup.mode = 1;
        setup.seed = 5;
        ASSERT_TRUE(game.Start(setup));
        for (int i = 0; i < 60 * 30 && WholeGame::Active() != "PlayerTurn"; ++i) h.Step();
        ASSERT_EQ(WholeGame::Active(), "PlayerTurn");
        menus = MenuManager::Instance();
        ASSERT_NE(menus, nullptr);
    }
    void TearDown() override {
        engine::Application::SetScreen(1280, 720, 0);
        // The turn's save runs on its own thread; let it finish before the data folder goes.
        if (auto core = GameCoreState::Instance()) core->WaitForSaveWorker();
    }
    void AnswerTheNewTurnNotice(int w, int hgt);

    // Taps the centre of an element as a player would.
    void Tap(engine::SceneObject* o) {
        auto* rect = o->GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr);
        h.Touch(rect->WorldRect().center());
    }
    // The element lies inside the screen.
    static void ExpectOnScreen(engine::SceneObject* o, int width, int height) {
        engine::Rect r = o->GetComponent<engine::RectTransform>()->WorldRect();
        EXPECT_GE(r.x, 0.0f) << o->name();
        EXPECT_GE(r.y, 0.0f) << o->name();
        EXPECT_LE(r.x + r.width, float(width)) << o->name();
        EXPECT_LE(r.y + r.height, float(height)) << o->name();
    }
    // The texts drawn this frame.
    static std::vector<std::string> DrawnTexts() {
        std::vector<std::string> out;
        for (auto& e : engine::CanvasElements::Collect())
            if (auto* t = dynamic_cast<engine::Text*>(e.graphic); t && e.alpha > 0) out.push_back(t->text);
        return out;
    }
    static bool Drawn(const std::string& text) {
        for (auto& t : DrawnTexts())
            if (t == text) return true;
        return false;
    }

    engine::testing::Harness h;
    WholeGame game;
    MenuManager* menus = nullptr;
};

TEST_F(GameSceneMenus, TheSceneHoldsItsMenuServices) {
    StartAt(1280, 720);
    EXPECT_EQ(IMenuService::Current(), menus);
    EXPECT_NE(ToasterMessage::Instance(), nullptr);
    EXPECT_NE(TimeScaleManager::Instance(), nullptr);
    ASSERT_EQ(menus->menuPanel.size(), 2u);
    for (auto& panel : menus->menuPanel) {
        ASSERT_TRUE(panel);
        EXPECT_TRUE(panel->usedCanvas);
    }
    EXPECT_EQ(menus->GetPanelIndex(menus->modalMenuPanel.get()), 1);
}

void GameSceneMenus::AnswerTheNewTurnNotice(int w, int hgt) {
    StartAt(w, hgt);
    auto* notice = menus->FindMenuFromActived<ModalNormal>("modalNewTurn");
    ASSERT_NE(notice, nullptr);
    h.StepSeconds(0.5f);
    EXPECT_EQ(notice->_MenuLifeStep(), MenuLifeStep::Live);
    EXPECT_TRUE(Drawn(Localization::Get("yourTurn")));
    EXPECT_TRUE(notice->_oYes->activeSelf());
    EXPECT_FALSE(notice->_oNo->activeSelf());
    ExpectOnScreen(notice->transform()->Find("Window")->sceneObject(), w, hgt);
    // The message fits its box.
    EXPECT_LE(notice->_tMessage->preferredWidth(),
              notice->_tMessage->GetComponent<engine::RectTransform>()->size().x);
    Tap(notice->_oYes.get());
    EXPECT_EQ(menus->FindMenuFromActived<ModalNormal>("modalNewTurn"), nullptr);
    h.StepSeconds(0.5f);
    EXPECT_EQ(notice->_MenuLifeStep(), MenuLifeStep::Dead);
    EXPECT_FALSE(Drawn(Localization::Get("yourTurn")));
}

TEST_F(GameSceneMenus, TheNewTurnNoticeIsAnsweredWithATapAt1280x720) {
    AnswerTheNewTurnNotice(1280, 720);
}
TEST_F(GameSceneMenus, TheNewTurnNoticeIsAnsweredWithATapAt800x600) {
    AnswerTheNewTurnNotice(800, 600);
}

TEST_F(GameSceneMenus, ARuleWarningReachesTheScreenAsAToast) {
    StartAt(1280, 720);
    h.StepSeconds(1);
    auto user = UserData::Instance;
    auto side = user->GetPlayData()->GetTeam(0);
    side->_star.SetValue(0);
    EXPECT_FALSE(user->BuyTech(TechType::Rock_0, 0));
    h.Step();
    auto* toast = ToasterMessage::Instance()->OnScreen();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->text(), Localization::Get("notEnoughProdPoint"));
    EXPECT_TRUE(Drawn(Localization::Get("notEnoughProdPoint")));
}

TEST_F(GameSceneMenus, TheWalletOpensTheCurrencyDialogAndEscapeClosesIt) {
    StartAt(1280, 720);
    auto* wallet = Wallet::Instance.get();
    ASSERT_NE(wallet, nullptr);
    std::vector<Cost> price{Cost(CostType::CashPoint, 1e9)};
    wallet->PopCreditShopModal(price);
    auto* dialog = menus->FindMenuFromActived<ModalNotEnoughCredit>("");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->transform()->parent(), menus->modalMenuPanel->transform());
    EXPECT_EQ(dialog->_costType, CostType::CashPoint);
    EXPECT_FALSE(dialog->_state.objList[0]->activeSelf());
    EXPECT_TRUE(dialog->_state.objList[1]->activeSelf());
    h.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);  // the dialog pauses the game
    // Escape reaches the top menu first: the currency dialog, not the new-turn notice below.
    h.Key(engine::KeyCode::Escape);
    EXPECT_EQ(menus->FindMenuFromActived<ModalNotEnoughCredit>(""), nullptr);
    EXPECT_NE(menus->FindMenuFromActived<ModalNormal>("modalNewTurn"), nullptr);
    h.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    h.Key(engine::KeyCode::Escape);
    // Only the HUD stays (the side menu, the status bar and the info panel): it takes no back key.
    for (auto& menu : menus->_menuActived) {
        std::string name = menu ? menu->sceneObject()->name() : std::string("(gone)");
        EXPECT_TRUE(name == "MenuInGameSide" || name == "MenuInGameStat" || name == "MenuInGameInfo") << name;
    }
}

// Every designer call (a button's method by name) in the shipped scenes and menu templates exists.
TEST_F(GameSceneMenus, EveryDesignerCallOfTheShippedScenesAndMenusResolves) {
    auto check = [](engine::SceneObject* root, const std::string& where) {
        for (auto* b : root->GetComponentsInChildren<engine::Button>(true))
            for (auto& call : b->onClick.calls) {
                ASSERT_TRUE(call.target)
                    << where << ": " << b->sceneObject()->name() << " calls no component";
                ASSERT_NE(call.target->typeInfo(), nullptr) << where;
                EXPECT_FALSE(call.target->typeInfo()->FindMethods(call.method).empty())
                    << where << ": " << b->sceneObject()->name() << " calls " << call.method;
            }
    };
    for (engine::SceneObject* t : MenuManager::MenuTemplates("")) check(t, "Menu/" + t->name());
    StartAt(1280, 720);
    namespace fs = std::filesystem;
    for (auto& path : engine::Resources::List("Scenes")) {
        std::string name = fs::path(path).filename().string();
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(name)) << name;
        h.Step();
        ASSERT_NE(MenuManager::Instance(), nullptr) << name;
        EXPECT_EQ(IMenuService::Current(), MenuManager::Instance()) << name;
        EXPECT_NE(ToasterMessage::Instance(), nullptr) << name;
        EXPECT_NE(TimeScaleManager::Instance(), nullptr) << name;
        std::vector<engine::SceneObject*> all;
        engine::detail::CollectObjects(all, true);
        for (auto* o : all)
            if (!o->transform()->parent()) check(o, name);
    }
}

// Each box of the status bar shows its number right of its icon, so that no
// digit of the score or the ship count hides under the icon.
TEST_F(GameSceneMenus, TheStatusBarsNumbersStandClearOfTheirIcons) {
    StartAt(800, 600);
    auto* stat = MenuInGameStat::Instance();
    ASSERT_NE(stat, nullptr);
    auto* bar = stat->transform()->Find("Bar");
    ASSERT_NE(bar, nullptr);
    int boxes = 0;
    for (auto* box : bar->children()) {
        auto* icon = box->Find("Icon");
        auto* value = box->Find("Value");
        if (!icon || !value) continue;
        ++boxes;
        engine::Rect i = icon->sceneObject()->GetComponent<engine::RectTransform>()->WorldRect();
        engine::Rect v = value->sceneObject()->GetComponent<engine::RectTransform>()->WorldRect();
        EXPECT_GE(v.x, i.x + i.width) << box->sceneObject()->name();
    }
    EXPECT_GE(boxes, 5) << "score, stars, gas, turn and ships";
}

}  // namespace
