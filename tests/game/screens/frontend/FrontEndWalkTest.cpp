// The front end as a new player walks it, booted as the app boots on the
// shipped data: the title page leads to the main menu, whose story button opens
// the chapter selection; chapter 1 starts and plays up to the player's turn; the
// game is left for home, where the kept chapter is offered to continue, and
// continuing loads the kept world instead of making a new one. The main menu's
// locked stage button explains itself in a one-button dialog with no title, and
// the back key asks before quitting. A command's toast shows in the game scene.
// The shop's coin page exchanges gems for coins and refuses an offer the gems
// cannot pay; its ship page buys a design for coins, and a design the gems
// cannot pay opens the not-enough-credit dialog, whose way to the shop switches
// to the gem page in place. The inquiry form opens from the title page and
// from the main menu, and leads back to where it was opened.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/StartupHooks.h"
#include "engine/input/KeyCode.h"
#include "engine/services/AndroidBridge.h"
#include "engine/services/GameServices.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "framework/CompositeFormat.h"
#include "framework/Localization.h"
#include "framework/Wallet.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/ModalNormal.h"
#include "game/data/BuildingModel.h"
#include "game/data/GameCoreState.h"
#include "game/data/ShipModel.h"
#include "game/screens/BootedAppFixture.h"
#include "game/screens/battle/MenuInGameMakeList.h"
#include "game/screens/battle/MenuLocalize.h"
#include "game/screens/battle/MenuOption.h"
#include "game/screens/battle/UISlotBuild.h"
#include "game/screens/frontend/MenuCampaignSelect.h"
#include "game/screens/frontend/MenuGameServices.h"
#include "game/screens/frontend/MenuInquiry.h"
#include "game/screens/frontend/MenuPlatformList.h"
#include "game/screens/frontend/MenuPurchaseShipList.h"
#include "game/screens/frontend/MenuSelectGameType.h"
#include "game/screens/frontend/MenuShopCoin.h"
#include "game/screens/frontend/MenuShopGem.h"
#include "game/screens/frontend/MenuShopShip.h"
#include "game/screens/frontend/MenuShopTab.h"
#include "game/screens/frontend/MenuSubBottom.h"
#include "game/screens/frontend/MenuSubTop.h"
#include "game/screens/frontend/ModalAttendanceReward.h"
#include "game/screens/frontend/ModalExitInMain.h"
#include "game/screens/frontend/ModalNotEnoughCredit.h"
#include "game/screens/frontend/ToasterList.h"
#include "tools/StageShotScript.h"

namespace {

using namespace QXPackage;
using namespace QXPackage::Vorlane;
using stageshot::ActiveState;
using stageshot::StepUntil;

using bootedapp::Live;

class FrontEndWalk : public bootedapp::BootedApp<> {
protected:
    void Tap(engine::Component* menu, const std::string& path) {
        ASSERT_NE(menu, nullptr) << path;
        engine::Transform* t = menu->transform()->Find(path);
        ASSERT_NE(t, nullptr) << path;
        ASSERT_TRUE(t->sceneObject()->activeInHierarchy()) << path;
        h.Touch(t->sceneObject()->GetComponent<engine::RectTransform>()->WorldRect().center());
    }

    // Scrolls the shop's ship list to the design and taps its cell.
    void TapDesign(const std::string& id) {
        auto* list = MenuPurchaseShipList::Instance();
        ASSERT_NE(list, nullptr);
        int index = ShipListSelection::IndexOf(list->_shipList, id);
        ASSERT_GE(index, 0) << id;
        list->_scroll.ScrollToIndex(index);
        h.Step(2);
        for (auto& c : list->_scroll.cellCache())
            if (auto* slot = dynamic_cast<UIShipSlot*>(c._cell))
                if (slot->shipId() == id && slot->sceneObject()->activeInHierarchy()) {
                    h.Touch(slot->GetComponent<engine::RectTransform>()->WorldRect().center());
                    return;
                }
        FAIL() << "no cell of " << id;
    }

    void ToMainMenu() {
        ASSERT_TRUE(StepUntil([] { return Live<MenuStartPage>(); }));
        Tap(MenuStartPage::Instance(), "Start");
        ASSERT_TRUE(StepUntil([] { return ActiveState() == "MainMenu" && Live<MenuSelectGameType>(); }))
            << ActiveState();
        // The first day's attendance popup comes a quarter second later; the player closes it.
        ASSERT_TRUE(StepUntil([] { return Live<ModalAttendanceReward>(); }));
        Tap(ModalAttendanceReward::Instance(), "Window/Close");
        h.StepSeconds(0.5f);
    }

    void ChapterSelection() {
        Tap(MenuSelectGameType::Instance(), "Column/Campaign");
        ASSERT_TRUE(StepUntil([] { return ActiveState() == "Campaign" && Live<MenuCampaignSelect>(); }))
            << ActiveState();
    }

    void UntilPlayerTurn() {
        ASSERT_TRUE(StepUntil([] { return ActiveState() == "PlayerTurn"; })) << ActiveState();
        h.StepSeconds(0.5f);
        if (auto* menus = MenuManager::Instance())
            if (auto* notice = menus->FindMenuFromActived<ModalNormal>("modalNewTurn"))
                menus->CloseMenu<ModalNormal>(notice->sceneObject());
    }
};

TEST_F(FrontEndWalk, ChapterOneStartsGoesHomeAndContinues) {
    ASSERT_NO_FATAL_FAILURE(ToMainMenu());
    auto user = UserData::Instance;
    ASSERT_NE(user, nullptr);
    EXPECT_FALSE(user->HasSavedPlayData(0));
    ASSERT_NO_FATAL_FAILURE(ChapterSelection());
    auto* chapters = MenuCampaignSelect::Instance();
    EXPECT_EQ(chapters->_selectIndex, 0);
    EXPECT_EQ(chapters->_btnState.currentTabNum, 0);
    Tap(chapters, "Buttons/Start/Btn");
    ASSERT_NO_FATAL_FAILURE(UntilPlayerTurn());
    EXPECT_EQ(GameController::_gameMode, 0);
    EXPECT_FALSE(GameController::_continue);
    EXPECT_EQ(GameState::Instance()->_mapID, "campaign01");
    EXPECT_TRUE(user->HasSavedPlayData(0)) << "the turn's save keeps the chapter";

    // Leaving the game (the result and pause screens send "EXIT") comes home.
    FsmEntity::SendEvent("EXIT");
    ASSERT_TRUE(StepUntil([] { return ActiveState() == "MainMenu" && Live<MenuSelectGameType>(); }))
        << ActiveState();
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Lobby");
    EXPECT_TRUE(user->HasSavedPlayData(0)) << "home keeps the game in progress";

    ASSERT_NO_FATAL_FAILURE(ChapterSelection());
    chapters = MenuCampaignSelect::Instance();
    EXPECT_EQ(chapters->_selectIndex, 0);
    EXPECT_EQ(chapters->_btnState.currentTabNum, 1) << "continue and new start";
    h.log.Clear();
    Tap(chapters, "Buttons/Kept/Continue");
    ASSERT_NO_FATAL_FAILURE(UntilPlayerTurn());
    EXPECT_TRUE(h.log.Contains("phase LoadWorld")) << "the kept world is loaded, not made anew";
}

TEST_F(FrontEndWalk, TheLockedStageButtonExplainsAndTheBackKeyAsksBeforeQuitting) {
    ASSERT_NO_FATAL_FAILURE(ToMainMenu());
    auto* main = MenuSelectGameType::Instance();
    ASSERT_LT(UserData::Instance->_clearedCampaignIndex, 0) << "a new player has cleared no chapter";
    EXPECT_EQ(main->_stageModeState.currentTabNum, 1);
    Tap(main, "Column/StageLocked");
    h.StepSeconds(0.5f);
    EXPECT_EQ(ActiveState(), "MainMenu") << "no event: the stages stay closed";
    auto* menus = MenuManager::Instance();
    auto* modal = menus->FindMenuFromActived<ModalNormal>("modalNormal");
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->_tTitle->text, "");
    EXPECT_EQ(modal->_tMessage->text, Localization::Get("lockedStage"));
    EXPECT_TRUE(modal->_oYes->activeSelf());
    EXPECT_FALSE(modal->_oNo->activeSelf());
    EXPECT_FALSE(modal->_oSub->activeSelf());
    Tap(modal, "Window/Buttons/Yes");
    h.StepSeconds(0.5f);

    h.Key(engine::KeyCode::Escape);
    h.StepSeconds(0.5f);
    auto* exit = menus->FindMenuFromActived<ModalExitInMain>("ModalExitInMain");
    ASSERT_NE(exit, nullptr) << "the back key on the main menu asks";
    h.Key(engine::KeyCode::Escape);
    h.StepSeconds(0.5f);
    EXPECT_EQ(menus->FindMenuFromActived<ModalExitInMain>("ModalExitInMain"), nullptr) << "and again stays";
    EXPECT_EQ(ActiveState(), "MainMenu");
}

TEST_F(FrontEndWalk, ACommandsToastShowsInTheGameScene) {
    ASSERT_NO_FATAL_FAILURE(ToMainMenu());
    ASSERT_NO_FATAL_FAILURE(ChapterSelection());
    Tap(MenuCampaignSelect::Instance(), "Buttons/Start/Btn");
    ASSERT_NO_FATAL_FAILURE(UntilPlayerTurn());
    auto* toasts = ToasterList::Instance();
    ASSERT_NE(toasts, nullptr) << "the game scene has its toast list";
    EXPECT_EQ(toasts->sceneObject()->scene()->name(), "Game");
    for (auto& entry : toasts->_pools) EXPECT_FALSE(entry->sceneObject()->activeSelf());

    ASSERT_TRUE(stageshot::OpenCommandMenu("build"));
    ASSERT_TRUE(StepUntil([] { return Live<MenuInGameMakeList>(); })) << ActiveState();
    UISlotBuild* slot = nullptr;
    for (auto& s : MenuInGameMakeList::Instance()->_slotBuilds)
        if (s && s->sceneObject()->activeInHierarchy() && s->_model &&
            UserData::Instance->IsLearned(s->_model->_techType, 0)) {
            slot = s.get();
            break;
        }
    ASSERT_NE(slot, nullptr) << "a building the player can build";
    slot->ButtonAct_Select();
    ASSERT_TRUE(toasts->_pools[0]->sceneObject()->activeSelf()) << "the build's toast shows";
    EXPECT_EQ(toasts->_pools[0]->_tValue->text,
              CompositeFormat::Apply(Localization::Get("buildFacility"), {slot->_model->GetName()}));
    h.StepSeconds(3.0f);
    EXPECT_FALSE(toasts->_pools[0]->sceneObject()->activeSelf()) << "and leaves";
}

TEST_F(FrontEndWalk, TheShopExchangesGemsForCoinsAndComesBackHome) {
    ASSERT_NO_FATAL_FAILURE(ToMainMenu());
    auto* wallet = Wallet::Instance.get();
    ASSERT_NE(wallet, nullptr);
    wallet->AddCredit(CostType::CashPoint, 20 - wallet->GetCredit(CostType::CashPoint));
    double coins = wallet->GetCredit(CostType::Point);
    MenuShopTab::_State = 0;
    Tap(MenuSubTop::Instance(), "Bar/Shop");
    ASSERT_TRUE(StepUntil([] { return ActiveState() == "Ships" && Live<MenuShopTab>(); })) << ActiveState();
    EXPECT_EQ(FsmEntity::currentFsm->fsmName(), "fsmShop");
    Tap(MenuShopTab::Instance(), "Tabs/Coins");
    ASSERT_TRUE(StepUntil([] { return ActiveState() == "Coins" && Live<MenuShopCoin>(); })) << ActiveState();
    EXPECT_EQ(MenuShopTab::_State, 1);
    auto* page = MenuShopCoin::Instance();
    Tap(page, "Offer0/Buy");
    EXPECT_EQ(wallet->GetCredit(CostType::CashPoint), 10);
    EXPECT_EQ(wallet->GetCredit(CostType::Point), coins + 1000);
    Tap(page, "Offer1/Buy");
    EXPECT_EQ(wallet->GetCredit(CostType::CashPoint), 10) << "50 gems cannot be paid with 10";
    EXPECT_EQ(wallet->GetCredit(CostType::Point), coins + 1000);
    Tap(MenuShopTab::Instance(), "Back");
    ASSERT_TRUE(StepUntil([] { return ActiveState() == "MainMenu" && Live<MenuSelectGameType>(); }))
        << ActiveState();
}

TEST_F(FrontEndWalk, TheOptionsLeadToGameServicesLanguagesAndTheInquiryForm) {
    ASSERT_NO_FATAL_FAILURE(ToMainMenu());
    Tap(MenuSubBottom::Instance(), "Bar/Option");
    ASSERT_TRUE(StepUntil([] { return ActiveState() == "Option" && Live<MenuOption>(); })) << ActiveState();
    EXPECT_FALSE(Live<MenuSelectGameType>());

    // Game services, on the parallel machine: signed in at start, so sign-out shows.
    Tap(MenuOption::Instance(), "Window/BtnGpg");
    ASSERT_TRUE(StepUntil([] { return Live<MenuGameServices>(); }));
    ASSERT_TRUE(engine::GameServices::IsAuthenticated());
    auto* services = MenuGameServices::Instance();
    EXPECT_TRUE(services->_logOut->activeSelf());
    EXPECT_FALSE(services->_logIn->activeSelf());
    // Cloud save: the picker lists nothing yet; a new saved game is made.
    Tap(services, "Window/BtnCloudSave");
    ASSERT_TRUE(StepUntil([] { return Live<MenuPlatformList>(); }));
    auto* picker = MenuPlatformList::Instance();
    EXPECT_EQ(picker->_title->text, "Save game progress");
    EXPECT_FALSE(picker->_slot->activeSelf());
    Tap(picker, "Window/Create");
    ASSERT_TRUE(StepUntil([] { return engine::GameServices::Versions("userData").size() == 1; }));
    // Cloud load lists the one saved game.
    h.StepSeconds(0.5f);
    Tap(services, "Window/BtnCloudLoad");
    ASSERT_TRUE(StepUntil([] { return Live<MenuPlatformList>(); }));
    EXPECT_TRUE(MenuPlatformList::Instance()->_slot->activeSelf());
    EXPECT_FALSE(MenuPlatformList::Instance()->_create->activeSelf());
    h.Key(engine::KeyCode::Escape);
    h.StepSeconds(0.5f);
    EXPECT_FALSE(Live<MenuPlatformList>()) << "the back key closes the picker";
    EXPECT_TRUE(Live<MenuGameServices>());
    h.Key(engine::KeyCode::Escape);
    ASSERT_TRUE(StepUntil([] { return !Live<MenuGameServices>() && Live<MenuOption>(); }));
    EXPECT_EQ(ActiveState(), "Option");
    h.StepSeconds(0.5f);  // the closing screen's dim takes the taps until it is gone

    Tap(MenuOption::Instance(), "Window/Language/Button");
    ASSERT_TRUE(StepUntil([] { return ActiveState() == "Language" && Live<MenuLocalize>(); }))
        << ActiveState();
    h.Key(engine::KeyCode::Escape);
    ASSERT_TRUE(StepUntil([] { return ActiveState() == "Option" && Live<MenuOption>(); })) << ActiveState();
    h.StepSeconds(0.5f);

    Tap(MenuOption::Instance(), "Window/BtnInquiry");
    ASSERT_TRUE(StepUntil([] { return ActiveState() == "Inquiry" && Live<MenuInquiry>(); })) << ActiveState();
    EXPECT_EQ(MenuInquiry::Instance()->_dropDown->options.size(), 6u);
    Tap(MenuInquiry::Instance(), "Window/BtnCancel");
    ASSERT_TRUE(StepUntil([] { return ActiveState() == "Option" && Live<MenuOption>(); })) << ActiveState();
    h.StepSeconds(0.5f);

    Tap(MenuOption::Instance(), "Window/BtnClose");
    ASSERT_TRUE(StepUntil([] { return ActiveState() == "MainMenu" && Live<MenuSelectGameType>(); }))
        << ActiveState();
}

TEST_F(FrontEndWalk, TheInquiryFormOpensFromTheTitlePageAndTheMainMenuAndLeadsBack) {
    ASSERT_TRUE(StepUntil([] { return Live<MenuStartPage>(); }));
    Tap(MenuStartPage::Instance(), "Inquiry");
    ASSERT_TRUE(StepUntil([] { return ActiveState() == "TitleInquiry" && Live<MenuInquiry>(); }))
        << ActiveState();
    EXPECT_EQ(MenuInquiry::Instance()->_dropDown->options.size(), 6u);
    Tap(MenuInquiry::Instance(), "Window/BtnCancel");
    ASSERT_TRUE(StepUntil([] { return ActiveState() == "TitleWait" && !Live<MenuInquiry>(); }))
        << ActiveState();
    h.StepSeconds(0.5f);
    EXPECT_TRUE(Live<MenuStartPage>()) << "the title page stays as it was";

    // The title page's start still leads on; the main menu's bottom bar has the form too.
    ASSERT_NO_FATAL_FAILURE(ToMainMenu());
    Tap(MenuSubBottom::Instance(), "Bar/Inquiry");
    ASSERT_TRUE(StepUntil([] { return ActiveState() == "MainInquiry" && Live<MenuInquiry>(); }))
        << ActiveState();
    h.Key(engine::KeyCode::Escape);
    ASSERT_TRUE(StepUntil([] { return ActiveState() == "MainMenu" && Live<MenuSelectGameType>(); }))
        << ActiveState();
    h.StepSeconds(0.5f);
    EXPECT_FALSE(Live<MenuInquiry>());
}

TEST_F(FrontEndWalk, TheShipPageBuysADesignAndSendsShortGemsToTheGemPage) {
    ASSERT_NO_FATAL_FAILURE(ToMainMenu());
    auto* wallet = Wallet::Instance.get();
    auto user = UserData::Instance;
    wallet->AddCredit(CostType::Point, 5000 - wallet->GetCredit(CostType::Point));
    wallet->AddCredit(CostType::CashPoint, 0 - wallet->GetCredit(CostType::CashPoint));
    MenuShopTab::_State = 0;
    Tap(MenuSubTop::Instance(), "Bar/Shop");
    ASSERT_TRUE(StepUntil([] { return ActiveState() == "Ships" && Live<MenuShopShip>(); })) << ActiveState();
    auto* page = MenuShopShip::Instance();

    // A design for coins, picked from the list.
    std::string coinDesign, gemDesign;
    for (const auto& id : MenuPurchaseShipList::SourceIds()) {
        auto row = ShipModel::GetShip(id);
        if (user->IsPurchasedShip(id)) continue;
        if (coinDesign.empty() && row->_purchaseCost._type == CostType::Point &&
            row->_purchaseCost._cost <= 5000)
            coinDesign = id;
        if (gemDesign.empty() && row->_purchaseCost._type == CostType::CashPoint) gemDesign = id;
    }
    ASSERT_FALSE(coinDesign.empty());
    ASSERT_FALSE(gemDesign.empty());
    double price = ShipModel::GetShip(coinDesign)->_purchaseCost._cost;
    ASSERT_NO_FATAL_FAILURE(TapDesign(coinDesign));
    ASSERT_EQ(page->_selectedShip->id, coinDesign);
    Tap(page, "Detail/Purchase/Buy");
    EXPECT_TRUE(user->IsPurchasedShip(coinDesign));
    EXPECT_EQ(wallet->GetCredit(CostType::Point), 5000 - price);
    EXPECT_FALSE(page->_oPurchase->activeSelf());
    auto* toasts = ToasterList::Instance();
    ASSERT_NE(toasts, nullptr);
    EXPECT_TRUE(toasts->_pools[0]->sceneObject()->activeSelf()) << "the purchase's toast";

    ASSERT_NO_FATAL_FAILURE(TapDesign(gemDesign));
    ASSERT_EQ(page->_selectedShip->id, gemDesign);
    Tap(page, "Detail/Purchase/Buy");
    EXPECT_FALSE(user->IsPurchasedShip(gemDesign));
    auto* menus = MenuManager::Instance();
    ASSERT_TRUE(
        StepUntil([menus] { return menus->FindMenuFromActived<ModalNotEnoughCredit>("") != nullptr; }));
    auto* dialog = menus->FindMenuFromActived<ModalNotEnoughCredit>("");
    EXPECT_EQ(dialog->_costType, CostType::CashPoint);
    h.StepSeconds(0.5f);
    h.log.Clear();
    Tap(dialog, "Window/Buttons/Yes");
    ASSERT_TRUE(StepUntil([] { return ActiveState() == "Gems" && Live<MenuShopGem>(); })) << ActiveState();
    EXPECT_EQ(MenuShopTab::_State, 2);
    EXPECT_FALSE(h.log.Contains("Shop: enter")) << "the tab switches in place, the shop is not entered again";
    EXPECT_EQ(FsmEntity::currentFsm->fsmName(), "fsmShop");
}

}  // namespace
