// The hangar as a player walks it on the shipped data, booted as the app boots:
// the main menu's hangar button opens it on the remembered tab; the owned list
// filters and selects designs, which every tab and the showcase follow; the
// upgrade tab raises a level for its exact price, refuses one coin short, and
// stops at the curve's end; the assignment tab opens a type's design choice on
// its assigned design, buys a design for exactly its gems without assigning it,
// assigns it (saving at once), refuses designs that are not for sale, and the
// back key comes home.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/LayerMask.h"
#include "engine/core/StartupHooks.h"
#include "engine/input/KeyCode.h"
#include "engine/services/Analytics.h"
#include "engine/services/AndroidBridge.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/Localization.h"
#include "framework/Wallet.h"
#include "framework/ui/MenuManager.h"
#include "game/data/EnumText.h"
#include "game/data/GameCoreState.h"
#include "game/data/ModuleData.h"
#include "game/data/ModuleModel.h"
#include "game/data/PrefGame.h"
#include "game/data/ShipModel.h"
#include "game/data/UnitData.h"
#include "game/data/UserData.h"
#include "game/screens/BootedAppFixture.h"
#include "game/screens/frontend/MenuOwendShipList.h"
#include "game/screens/frontend/MenuSelectGameType.h"
#include "game/screens/frontend/MenuShipManageAssign.h"
#include "game/screens/frontend/MenuShipManageModule.h"
#include "game/screens/frontend/MenuShipManageOutfit.h"
#include "game/screens/frontend/MenuShipManageTab.h"
#include "game/screens/frontend/MenuShipManageUpgrade.h"
#include "game/screens/frontend/MenuShipTypeAssign.h"
#include "game/screens/frontend/MenuSubBottom.h"
#include "game/screens/frontend/MeunOwnedShipShowcase.h"
#include "game/screens/frontend/ModalAttendanceReward.h"
#include "game/screens/frontend/ModalNotEnoughCredit.h"
#include "game/screens/frontend/ModalUnitInfoList.h"
#include "game/screens/frontend/UIModuleGrid.h"
#include "game/screens/frontend/UIShipDetailInfo.h"
#include "game/screens/frontend/UIShipSlot.h"
#include "game/screens/frontend/UIShipTypeAssignableList.h"
#include "game/screens/frontend/UIShipTypeAssigned.h"
#include "game/units/DragSpin.h"
#include "game/units/ShipCustomize.h"
#include "tools/StageShotScript.h"

namespace {

using namespace QXPackage;
using namespace QXPackage::Vorlane;
using stageshot::ActiveState;
using stageshot::StepUntil;

// The analytics events written so far, one per line.
std::vector<std::string> AnalyticsEvents() {
    // If the log file does not exist yet, the stream fails to open, the loop ends at once and the
    // list is empty, which callers read as nothing reported.
    std::vector<std::string> lines;
    std::ifstream in(engine::Analytics::LogPath());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

using bootedapp::Live;

// Boots the whole app for each test and drives it mostly by touches. ToHangar walks from the title
// page to the hangar, and OpenTab then changes tabs. A fatal assertion inside a helper leaves only
// that helper, so tests wrap these two in ASSERT_NO_FATAL_FAILURE to stop there as well.
class HangarWalk : public bootedapp::BootedApp<> {
protected:
    void SetUp() override {
        // The selected design and the remembered tab are static and survive from one test to the
        // next. They are cleared before booting so the hangar opens as in a new process, and again
        // after teardown so nothing leaks into later tests.
        MenuOwendShipList::_selectedShipId.clear();
        MenuShipManageTab::_State = 0;
        BootedApp::SetUp();
    }
    void TearDown() override {
        BootedApp::TearDown();
        MenuOwendShipList::_selectedShipId.clear();
        MenuShipManageTab::_State = 0;
    }

    // Finds the control by its path below the menu, requires it to be visible, and touches the
    // centre of its rectangle, so the press takes the input route and not a direct handler call.
    // The 0.3 seconds afterwards give the reaction time to run.
    void Tap(engine::Component* menu, const std::string& path) {
        ASSERT_NE(menu, nullptr) << path;
        engine::Transform* t = menu->transform()->Find(path);
        ASSERT_NE(t, nullptr) << path;
        ASSERT_TRUE(t->sceneObject()->activeInHierarchy()) << path;
        h.Touch(t->sceneObject()->GetComponent<engine::RectTransform>()->WorldRect().center());
        h.StepSeconds(0.3f);
    }

    void ToHangar() {
        ASSERT_TRUE(StepUntil([] { return Live<MenuStartPage>(); }));
        Tap(MenuStartPage::Instance(), "Start");
        ASSERT_TRUE(StepUntil([] { return ActiveState() == "MainMenu" && Live<MenuSelectGameType>(); }));
        // The attendance popup arrives after the main menu is already live. It is waited for and
        // closed here, so that it is out of the way before the bottom bar is touched.
        ASSERT_TRUE(StepUntil([] { return Live<ModalAttendanceReward>(); }));
        Tap(ModalAttendanceReward::Instance(), "Window/Close");
        h.StepSeconds(0.5f);
        Tap(MenuSubBottom::Instance(), "Bar/Hangar");
        // Arrival is read from the graph's name and not from its state, because the first state
        // depends on the remembered tab. The current graph is checked for null before its name is
        // read.
        ASSERT_TRUE(
            StepUntil([] { return FsmEntity::currentFsm && FsmEntity::currentFsm->fsmName() == "Hangar"; }));
    }

    // Opens a tab by its button and waits for its state.
    void OpenTab(const std::string& button, const std::string& state) {
        Tap(MenuShipManageTab::Instance(), "Tabs/" + button);
        ASSERT_TRUE(StepUntil([&] { return ActiveState() == state; })) << ActiveState();
        h.StepSeconds(0.3f);
    }

    // The wallet is moved by a difference, so the amount added is negative when the target is
    // lower: from 500 to 99 it adds -401.
    void SetBalance(CostType type, double amount) {
        auto* wallet = Wallet::Instance.get();
        wallet->AddCredit(type, amount - wallet->GetCredit(type));
    }
};

TEST_F(HangarWalk, FirstOpeningSelectsTheFirstDesignByIdAndFiltersMoveTheSelection) {
    int raised = 0;
    std::string last;
    // The listener captures two locals by reference while the event is static, so it has to be
    // removed before the test returns; the last line does that.
    QXListener<std::string> count(&raised, [&](const std::string& id) {
        ++raised;
        last = id;
    });
    // Subscribed before the hangar opens, so that the selection made by the first opening is
    // counted too.
    MenuOwendShipList::_OnSelectedShipChange += count;
    ASSERT_NO_FATAL_FAILURE(ToHangar());
    EXPECT_EQ(ActiveState(), "Assign") << "tab 0 is the remembered tab of a new process";
    ASSERT_NO_FATAL_FAILURE(OpenTab("Upgrade", "Upgrade"));
    auto* list = MenuOwendShipList::Instance();
    ASSERT_NE(list, nullptr);
    // Filter 0 lets every owned design through. The test sorts the ids itself and expects the list
    // to show exactly that order.
    auto owned = UserData::Instance->GetOwnedShipList(0);
    std::sort(owned.begin(), owned.end());
    ASSERT_FALSE(owned.empty());
    EXPECT_EQ(MenuOwendShipList::_selectedShipId, owned.front());
    EXPECT_EQ(raised, 1) << "the first opening raises the selection once";
    EXPECT_EQ(last, owned.front());
    EXPECT_EQ(list->_filterType, 0);
    EXPECT_EQ(list->_selectedIndex, 0);
    EXPECT_EQ(list->_shipList, owned);

    // Wardens only: the selected design (not a Warden) gives way to the first Warden.
    raised = 0;
    list->OnButtonCategory(6);
    ASSERT_FALSE(list->_shipList.empty());
    // A search from the back that starts at position 0 can match only at the start of the id, so a
    // result of 0 means the id has this prefix.
    for (const auto& id : list->_shipList) EXPECT_EQ(id.rfind("ship_Warden_", 0), 0u) << id;
    EXPECT_EQ(MenuOwendShipList::_selectedShipId, list->_shipList.front());
    EXPECT_EQ(list->_selectedIndex, 0);
    EXPECT_EQ(raised, 1);
    // No frame has been stepped since the filter changed, so the tab and the showcase must have
    // followed within that call.
    auto* upgrade = MenuShipManageUpgrade::Instance();
    EXPECT_EQ(MenuShipManageUpgrade::_CurrentShip, list->_shipList.front()) << "the open tab follows";
    EXPECT_EQ(upgrade->_uiInfo->_shipId, list->_shipList.front());
    EXPECT_EQ(MeunOwnedShipShowcase::_CurrentShip, list->_shipList.front()) << "so does the showcase";

    list->OnButtonCategory(6);
    EXPECT_EQ(raised, 1) << "the active filter again does nothing";

    // A tapped cell selects its design, also when it is the one selected.
    list->OnButtonCategory(0);
    // Reset after the filter change, so that anything the change itself raised is not counted with
    // the two selections below.
    raised = 0;
    // Gives the list frames to lay out its cells for the new filter before the cache is copied.
    h.Step(2);
    auto cells = list->_scroll.cellCache();
    ASSERT_GE(cells.size(), 2u);
    // The first pass selects the cell and the second selects it again. Both must raise the event,
    // which makes the count 2.
    for (int pass = 0; pass < 2; ++pass) {
        auto* slot = dynamic_cast<UIShipSlot*>(cells[1]._cell);
        ASSERT_NE(slot, nullptr);
        slot->OnButtonSelect();
        EXPECT_EQ(list->_selectedIndex, cells[1]._index);
        EXPECT_EQ(MenuOwendShipList::_selectedShipId, list->_shipList[size_t(cells[1]._index)]);
    }
    EXPECT_EQ(raised, 2);
    MenuOwendShipList::_OnSelectedShipChange -= count;
}

TEST_F(HangarWalk, AHiddenSelectionLeavesNoIndexAndAnEmptyListReadsNoId) {
    ASSERT_NO_FATAL_FAILURE(ToHangar());
    ASSERT_NO_FATAL_FAILURE(OpenTab("Module", "Module"));
    auto* list = MenuOwendShipList::Instance();
    list->OnButtonCategory(1);  // Observers
    // Copied by value, because the static changes with the selection while the checks below still
    // need this id.
    std::string observer = MenuOwendShipList::_selectedShipId;
    ASSERT_EQ(observer.rfind("ship_Observer_", 0), 0u) << observer;
    EXPECT_EQ(MenuShipManageModule::_CurrentShip, observer);
    ASSERT_NE(MenuShipManageModule::_CurrentShipData, nullptr);
    EXPECT_EQ(MenuShipManageModule::_CurrentShipData->_shipID, observer);

    // Reopening on another filter keeps the selection, marked nowhere.
    list->_filterType = 6;
    // Setting the field and calling OnEnable replays a reopening with a remembered filter. Unlike
    // a press on a filter button, this must not move the selection: the Observer is not among the
    // Wardens, so its id stays and the index becomes -1.
    list->OnEnable();
    EXPECT_EQ(MenuOwendShipList::_selectedShipId, observer);
    EXPECT_EQ(list->_selectedIndex, -1);
    EXPECT_EQ(list->_selectedShipID(), "") << "index -1 reads no id";

    // A filter value that passes nothing: the list is empty, the selection falls back.
    list->OnButtonCategory(7);
    EXPECT_TRUE(list->_shipList.empty());
    EXPECT_EQ(list->_selectedIndex, -1);
    EXPECT_EQ(list->_selectedShipID(), "") << "an empty list reads no id";
    auto owned = UserData::Instance->GetOwnedShipList(0);
    std::sort(owned.begin(), owned.end());
    // The fallback is the first id of the unfiltered owned list, since the filtered list has
    // nothing to offer.
    EXPECT_EQ(MenuOwendShipList::_SelectedShipId(), owned.front());

    list->OnButtonCategory(1);
    // Taken before the tap, because the editors' graph becomes the current one afterwards and the
    // hangar's own state can then be read only through this pointer.
    engine::Fsm* hangar = FsmEntity::currentFsm.get();
    Tap(MenuShipManageModule::Instance(), "Panel/Main");
    EXPECT_EQ(MenuShipManageModule::_CurrentShip, observer);
    EXPECT_EQ(hangar->activeStateName(), "ModuleEdit") << "the hangar hands over to the editors' graph";
}

TEST_F(HangarWalk, UpgradesForTheExactPriceRefuseOneCoinShortAndStopAtTheCurvesEnd) {
    ASSERT_NO_FATAL_FAILURE(ToHangar());
    ASSERT_NO_FATAL_FAILURE(OpenTab("Upgrade", "Upgrade"));
    auto* list = MenuOwendShipList::Instance();
    list->OnButtonCategory(1);
    const std::string id = MenuOwendShipList::_selectedShipId;
    auto design = UserData::Instance->GetSpaceship(id);
    // The design is the player's own copy and carries the level; the row is the shared table entry
    // and carries the prices. Both are needed to foresee what the panel shows.
    auto row = ShipModel::GetShip(id);
    ASSERT_TRUE(design && row);
    ASSERT_EQ(design->_level, 0);
    Cost price = row->GetLevelUpCost(0);
    ASSERT_EQ(price._type, CostType::Point);
    ASSERT_EQ(price._cost, 100) << "the first step of the first upgrade curve";
    auto* upgrade = MenuShipManageUpgrade::Instance();
    auto* info = upgrade->_uiInfo.get();
    // Levels are stored from 0 and shown from 1, so a stored 0 reads as 1 here and a stored 1
    // reads as 2 after the upgrade.
    EXPECT_EQ(info->_tLevel->text, Localization::Get("level") + " 1");
    EXPECT_EQ(info->_tUpgradeCost->text, price.ToString(false, true));

    auto* wallet = Wallet::Instance.get();
    // Leaves 99 coins against a price of 100. The tap must change neither the level nor the
    // balance.
    SetBalance(CostType::Point, price._cost - 1);
    Tap(upgrade, "Panel/Main");
    EXPECT_EQ(design->_level, 0) << "one coin short";
    EXPECT_EQ(wallet->GetCredit(CostType::Point), price._cost - 1);
    auto* menus = MenuManager::Instance();
    auto* modal = menus->FindMenuFromActived<ModalNotEnoughCredit>("");
    ASSERT_NE(modal, nullptr) << "the not-enough-credit dialog opens";
    // The dialog is closed so that it does not cover the button for the next tap, and so that the
    // search at the end of the test cannot find this old one.
    menus->CloseMenu<ModalNotEnoughCredit>(modal->sceneObject());
    h.StepSeconds(0.5f);

    SetBalance(CostType::Point, price._cost);
    // Cleared so that the flag can be true below only if something after this point marks the
    // progress as changed.
    GameCoreState::Instance()->_isUserDataChanged = false;
    Tap(upgrade, "Panel/Main");
    EXPECT_EQ(design->_level, 1);
    EXPECT_EQ(wallet->GetCredit(CostType::Point), 0);
    EXPECT_TRUE(GameCoreState::Instance()->_isUserDataChanged);
    EXPECT_EQ(info->_tLevel->text, Localization::Get("level") + " 2") << "the new level shows at once";
    EXPECT_EQ(info->_tUpgradeCost->text, row->GetLevelUpCost(1).ToString(false, true))
        << "with the next price";
    EXPECT_EQ(info->_tStat->text, UIShipDetailInfo::StatText(design->Hp(), design->Pow(), design->Move(),
                                                             design->Def(), design->Range()));

    // The curve's last level: no price, nothing paid, no dialog.
    int last = 0;
    while (last < 1000 && row->GetLevelUpCost(last)._type != CostType::NotAvailable) ++last;
    // The search climbs from level 0 to the first one whose price is not available. The bound of
    // 1000 keeps a curve without an end from hanging the test.
    ASSERT_LT(last, 1000) << "the curve ends";
    design->_level = last;
    // With a million coins in the wallet, a lack of money cannot be what stops the upgrade; only
    // the missing price can.
    SetBalance(CostType::Point, 1000000);
    Tap(upgrade, "Panel/Main");
    EXPECT_EQ(design->_level, last);
    EXPECT_EQ(wallet->GetCredit(CostType::Point), 1000000);
    EXPECT_EQ(menus->FindMenuFromActived<ModalNotEnoughCredit>(""), nullptr);
}

TEST_F(HangarWalk, TheOutfitTabIsRememberedAndHandsItsDesignToThePartsEditor) {
    ASSERT_NO_FATAL_FAILURE(ToHangar());
    ASSERT_NO_FATAL_FAILURE(OpenTab("Outfit", "Outfit"));
    // The static keeps the remembered tab and currentTabNum is the one the tab bar displays. The
    // two are separate values and must agree on 3.
    EXPECT_EQ(MenuShipManageTab::_State, 3);
    EXPECT_EQ(MenuShipManageTab::Instance()->_tabState.tabList[0]->currentTabNum, 3);

    // Home and back: the hangar opens on the outfit tab again.
    h.Key(engine::KeyCode::Escape);
    ASSERT_TRUE(StepUntil([] { return ActiveState() == "MainMenu" && Live<MenuSelectGameType>(); }))
        << ActiveState();
    // The main menu belongs to a different graph, so the name shows that the hangar was really
    // left and not just hidden behind a state.
    EXPECT_EQ(FsmEntity::currentFsm->fsmName(), "Start");
    Tap(MenuSubBottom::Instance(), "Bar/Hangar");
    ASSERT_TRUE(StepUntil([] { return ActiveState() == "Outfit"; })) << ActiveState();
    // No tab button was touched after the return, so this 3 can only come from the remembered
    // value.
    EXPECT_EQ(MenuShipManageTab::Instance()->_tabState.tabList[0]->currentTabNum, 3);

    // Held for the same reason as in the module tab's test: after the tap another graph is the
    // current one.
    engine::Fsm* hangar = FsmEntity::currentFsm.get();
    Tap(MenuShipManageOutfit::Instance(), "Panel/Main");
    EXPECT_EQ(ShipCustomize::_CurrentShip, MenuOwendShipList::_selectedShipId);
    EXPECT_EQ(hangar->activeStateName(), "OutfitEdit") << "the hangar hands over to the editors' graph";
}

TEST_F(HangarWalk, ATypesDesignChoiceBuysForExactGemsAssignsAndRefusesWhatIsNotSold) {
    ASSERT_NO_FATAL_FAILURE(ToHangar());
    ASSERT_EQ(ActiveState(), "Assign");
    auto* tab = MenuShipManageAssign::Instance();
    ASSERT_NE(tab, nullptr);
    UIShipTypeAssigned* fighter = nullptr;
    for (auto& slot : tab->_slots)
        if (slot && slot->_type == ShipType::Fighter) fighter = slot.get();
    ASSERT_NE(fighter, nullptr);
    auto user = UserData::Instance;
    // Kept to compare against later, since buying must leave this assignment alone and only
    // assigning may replace it.
    auto assignedBefore = user->GetEquippedSpaceship(ShipType::Fighter);
    ASSERT_NE(assignedBefore, nullptr);
    // Compares pointers: the card refers to the player's own design object and not to a copy of
    // it.
    EXPECT_EQ(fighter->_data, assignedBefore);

    Tap(fighter, "Replace");
    ASSERT_TRUE(StepUntil([] { return ActiveState() == "AssignType" && Live<MenuShipTypeAssign>(); }))
        << ActiveState();
    EXPECT_EQ(MenuShipTypeAssign::_AssignShipType, ShipType::Fighter);
    auto* menu = MenuShipTypeAssign::Instance();
    auto* list = menu->_list.get();
    ASSERT_EQ(list->_shipList.size(), 3u) << "every Fighter design, owned or not";
    EXPECT_EQ(list->_selectedShipID(), assignedBefore->_shipID) << "opens on the assigned design";
    EXPECT_EQ(menu->_btnState.currentTabNum, MenuShipTypeAssign::kAssigned);

    // The third design costs gems: exactly enough buys it, and it is not assigned by buying.
    auto cells = list->_scroll.cellCache();
    // A cell's place in the cache is not taken as its row, so the third design is looked up by the
    // index the cell carries, which is 2.
    UIShipSlot* third = nullptr;
    for (auto& c : cells)
        if (c._index == 2) third = dynamic_cast<UIShipSlot*>(c._cell);
    ASSERT_NE(third, nullptr);
    third->OnButtonSelect();
    const std::string id = "ship_Fighter_3";
    ASSERT_EQ(list->_selectedShipID(), id);
    Cost price = ShipModel::GetShip(id)->_purchaseCost;
    ASSERT_EQ(price._type, CostType::CashPoint);
    // The action buttons form a tab group in which one button shows at a time. Selecting a design
    // that is not owned but has a price switches the group to the buy button at once.
    EXPECT_EQ(menu->_btnState.currentTabNum, MenuShipTypeAssign::kBuy);
    EXPECT_EQ(menu->_tCost->text, price.ToString(false, true));
    EXPECT_FALSE(user->IsPurchasedShip(id));
    // The balance equals the price, so the purchase must succeed and leave exactly 0. A check that
    // asked for more than the price would fail here.
    SetBalance(CostType::CashPoint, price._cost);
    h.log.Clear();
    engine::Analytics::WaitForChecks();  // the service started with the title page
    Tap(menu, "Panel/Actions/Buy");
    EXPECT_TRUE(user->IsPurchasedShip(id));
    EXPECT_EQ(Wallet::Instance->GetCredit(CostType::CashPoint), 0);
    EXPECT_EQ(menu->_btnState.currentTabNum, MenuShipTypeAssign::kAssign);
    EXPECT_EQ(user->GetEquippedSpaceship(ShipType::Fighter), assignedBefore) << "buying does not assign";
    // Compares the whole log, so this shows both that the purchase was reported and that it was
    // reported only once.
    EXPECT_EQ(AnalyticsEvents(), std::vector<std::string>{"product_ship_Fighter_3"});
    // The same cell object is read again, so the purchase has to redraw it in place.
    EXPECT_TRUE(third->_oPurchased->activeSelf()) << "the cell redraws as owned";

    // Assigning plays, saves at once and goes back to the cards, which show it.
    Tap(menu, "Panel/Actions/Assign");
    EXPECT_TRUE(user->IsEquippedShip(id));
    ASSERT_TRUE(StepUntil([] { return ActiveState() == "Assign" && Live<MenuShipManageAssign>(); }))
        << ActiveState();
    // The card was found before the type's page opened and is reused here, so it must have picked
    // up the new design on the way back.
    EXPECT_EQ(fighter->_data->_shipID, id);
    EXPECT_EQ(fighter->_tStat->text, UIShipTypeAssigned::StatText(*fighter->_data, true));
}

TEST_F(HangarWalk, ADesignThatIsNotForSaleShowsNoBuyButtonAndBuysNothing) {
    ASSERT_NO_FATAL_FAILURE(ToHangar());
    // The type is set before the event, because the page lists the designs of the type it finds
    // there when it opens. This takes the place of tapping a card.
    MenuShipTypeAssign::_AssignShipType = ShipType::Warden;
    FsmEntity::SendEvent("SELECT");
    ASSERT_TRUE(StepUntil([] { return ActiveState() == "AssignType" && Live<MenuShipTypeAssign>(); }));
    auto* menu = MenuShipTypeAssign::Instance();
    auto* list = menu->_list.get();
    const std::string id = "ship_Warden_4";
    auto it =
        std::find_if(list->_shipList.begin(), list->_shipList.end(), [&](auto& r) { return r->id == id; });
    ASSERT_NE(it, list->_shipList.end());
    ASSERT_EQ((*it)->_purchaseCost._type, CostType::NotAvailable);
    // Index and callback are set by hand, so the test works even when this row has no cell on
    // screen.
    list->_selectedIndex = int(it - list->_shipList.begin());
    menu->CallbackShipSelected(id);
    EXPECT_EQ(menu->_btnState.currentTabNum, MenuShipTypeAssign::kNotForSale);
    EXPECT_FALSE(menu->transform()->Find("Panel/Actions/Buy")->sceneObject()->activeSelf());
    double gems = Wallet::Instance->GetCredit(CostType::CashPoint);
    engine::Analytics::WaitForChecks();
    // The button is hidden, so its handler is called directly: it has to refuse by itself and not
    // rely on the button being out of reach.
    menu->OnButtonPurchaseShip();
    EXPECT_FALSE(UserData::Instance->IsPurchasedShip(id));
    EXPECT_EQ(Wallet::Instance->GetCredit(CostType::CashPoint), gems);
    EXPECT_TRUE(AnalyticsEvents().empty()) << "nothing bought, nothing reported";

    // A price of zero still counts as a sale, so Free passes along with the three point
    // currencies. Reward ads, real cash, packages and unavailable designs do not pass.
    struct Case {
        Cost cost;
        bool sellable;
    } cases[] = {{{CostType::Point, 10}, true},    {{CostType::CashPoint, 10}, true},
                 {{CostType::Mileage, 10}, true},  {{CostType::Free, 0}, true},
                 {Cost::NotAvailable, false},      {Cost::RewardAd, false},
                 {{CostType::RealCash, 1}, false}, {{CostType::Package, 1}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(MenuShipTypeAssign::IsSellable(c.cost), c.sellable) << int(c.cost._type);

    h.Key(engine::KeyCode::Escape);
    ASSERT_TRUE(StepUntil([] { return ActiveState() == "Assign"; })) << "the back key goes back to the cards";
}

TEST_F(HangarWalk, TheStatsPanelShowsRowsDesignsAndTheirModuleSummaries) {
    ASSERT_NO_FATAL_FAILURE(ToHangar());
    ASSERT_NO_FATAL_FAILURE(OpenTab("Upgrade", "Upgrade"));
    auto* info = MenuShipManageUpgrade::Instance()->_uiInfo.get();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->_useModuleContents);
    auto user = UserData::Instance;

    // Builds the fitted modules straight from their ids and leaves the coordinates at their
    // defaults, so a row can combine modules without placing them on the grid.
    auto fit = [](const std::string& designId, std::vector<std::string> modules) {
        std::vector<std::shared_ptr<ModuleData>> list;
        for (auto& m : modules) {
            auto d = std::make_shared<ModuleData>();
            d->_unitID = designId;
            d->_moduleID = m;
            list.push_back(d);
        }
        return list;
    };
    struct Case {
        std::vector<std::string> modules;
        std::string power;
        bool lowPower;
        std::string contents;  // a key, or "" for the modules' own description
        bool addedCost;
    };
    // The power figures are sums: the first energy module gives 2, md_Pow_1 takes 1 and md_Pow_3
    // takes 3, so the third row is 2 - 3 = -1. The second energy module gives 4, and 4 - 3 = +1. A
    // negative sum brings the warning in place of the description and hides the added cost. The
    // fourth row has power to spare but no effect to describe.
    const Case cases[] = {
        {{}, "+0", false, "noModule", false},
        {{"md_Pow_1"}, "-1", true, "energyWarn", false},
        {{"md_Energy_1", "md_Pow_3"}, "-1", true, "energyWarn", false},
        {{"md_Energy_1"}, "+2", false, "noModuleEffect", true},
        {{"md_Energy_2", "md_Pow_3"}, "+1", false, "", true},
    };
    for (ShipType type : {ShipType::Fighter, ShipType::Warden}) {
        auto design = user->GetEquippedSpaceship(type);
        ASSERT_NE(design, nullptr);
        // The player's real modules are set aside here and put back after the rows, because the
        // design object is shared with the rest of the user data.
        auto kept = design->_moduleList;
        for (const auto& c : cases) {
            design->_moduleList = fit(design->_shipID, c.modules);
            // The list was replaced directly on the design, so the panel has to be initialised
            // again to read it.
            info->Init(design->_shipID);
            std::string what = design->_shipID + " with " + std::to_string(c.modules.size()) + " modules";
            EXPECT_EQ(info->_tModulePower->text, c.power) << what;
            EXPECT_EQ(info->_oModuleLowPower->activeSelf(), c.lowPower) << what;
            auto total = ModuleData::GetTotalModuleContents(design->_moduleList);
            // An empty contents field marks the row whose text is built from the modules
            // themselves; the other rows name a localised notice.
            EXPECT_EQ(info->_tModuleContents->text, c.contents.empty()
                                                        ? total.GetDescriptionWithName("\n", true)
                                                        : Localization::Get(c.contents))
                << what;
            // The cost line needs both a row that allows it and a design that is not a Warden, so
            // the fourth row shows it for the Fighter and leaves it empty for the Warden.
            std::string added =
                c.addedCost && type != ShipType::Warden
                    ? Localization::Get("shipProdCost") + " " + total.GetDescriptionAddedProductCost()
                    : "";
            EXPECT_EQ(info->_tModuleAddedCost->text, added) << what << ": a Warden never shows it";
        }
        design->_moduleList = kept;
    }

    // A design the player does not own shows its table row: no level, no assigned mark.
    const std::string rowId = "ship_Fighter_3";
    // The checks below depend on this: the panel falls back to the table row only when the player
    // has no design of that id.
    ASSERT_FALSE(user->IsPurchasedShip(rowId));
    auto row = ShipModel::GetShip(rowId);
    info->Init(rowId);
    // With no owned design behind it the panel has no level to show, and the figures come
    // unchanged from the table row.
    EXPECT_EQ(info->_data, nullptr);
    EXPECT_EQ(info->_tLevel->text, "");
    EXPECT_FALSE(info->_oEquipped->activeSelf());
    EXPECT_EQ(info->_tStat->text,
              UIShipDetailInfo::StatText(row->_hp, row->_pow, row->_move, row->_def, row->_range));
    EXPECT_EQ(info->_tName->text, row->GetName());
    auto* showcase = MeunOwnedShipShowcase::Instance();
    ASSERT_TRUE(showcase && showcase->_aShowcase);
    // The opening and the tab change may each have put up a model, so a count of exactly one shows
    // that an older model does not stay behind.
    ASSERT_EQ(showcase->_aShowcase->children().size(), 1u) << "one showcase model under the anchor";
    EXPECT_EQ(showcase->_aShowcase->children()[0]->sceneObject()->layer(),
              engine::LayerMask::NameToLayer("UI"));

    // The five arguments are all different, so two figures in the wrong places would show. The
    // order is hit points, power, movement, defence, range.
    EXPECT_EQ(UIShipDetailInfo::StatText(10, 2, 3, 4, 5),
              "<sprite name=hp> <size=80%>" + Localization::Get("hp") +
                  "</size> <color=yellow>10</color>\n"
                  "<sprite name=atk> <size=80%>" +
                  Localization::Get("pow") +
                  "</size> <color=yellow>2</color>\n"
                  "<sprite name=mov> <size=80%>" +
                  Localization::Get("mov") +
                  "</size> <color=yellow>3</color>\n"
                  "<sprite name=def> <size=80%>" +
                  Localization::Get("def") +
                  "</size> <color=yellow>4</color>\n"
                  "<sprite name=range> <size=80%>" +
                  Localization::Get("range") + "</size> <color=yellow>5</color>");
    // Rounds to the nearest whole number with halves away from zero: 2.5 becomes +3 and -2.5
    // becomes -3. The sign is chosen after rounding, so -0.4 reads +0 and not -0.
    const std::pair<float, const char*> powers[] = {{0, "+0"},     {3, "+3"},    {-2, "-2"},   {0.4f, "+0"},
                                                    {-0.4f, "+0"}, {2.5f, "+3"}, {-2.5f, "-3"}};
    for (auto [energy, text] : powers) EXPECT_EQ(UIShipDetailInfo::PowerText(energy), text) << energy;
}

TEST_F(HangarWalk, AnObserverCardShowsMovementWhereOthersShowDefence) {
    ASSERT_NO_FATAL_FAILURE(ToHangar());
    auto user = UserData::Instance;
    auto observer = user->GetEquippedSpaceship(ShipType::Observer);
    auto patrol = user->GetEquippedSpaceship(ShipType::Patrol);
    ASSERT_TRUE(observer && patrol);
    // The attack icon is looked up from the design's first weapon, so two designs with the same
    // power can still show different icons.
    auto sprite = [](const UnitData& d) {
        return PrefGame::Instance()->GetPrefWeaponType(d._Model()->FirstWeapon())._spriteName;
    };
    // The simple text has room for three figures. The Observer's third one is movement, while the
    // Patrol's below is defence.
    EXPECT_EQ(UIShipTypeAssigned::StatText(*observer, true),
              "<sprite name=hp> " + std::to_string(observer->Hp()) + "   <sprite name=" + sprite(*observer) +
                  "> " + std::to_string(observer->Pow()) + "   <sprite name=mov> " +
                  std::to_string(observer->Move()));
    EXPECT_EQ(UIShipTypeAssigned::StatText(*patrol, true),
              "<sprite name=hp> " + std::to_string(patrol->Hp()) + "   <sprite name=" + sprite(*patrol) +
                  "> " + std::to_string(patrol->Pow()) + "   <sprite name=def> " +
                  std::to_string(patrol->Def()));
    // Each card is checked with its own _useSimpleStat setting, so a card that uses the longer
    // text is compared with the longer text.
    for (auto& slot : MenuShipManageAssign::Instance()->_slots) {
        ASSERT_NE(slot, nullptr);
        ASSERT_NE(slot->_data, nullptr) << EnumText(slot->_type);
        EXPECT_EQ(slot->_data, user->GetEquippedSpaceship(slot->_type));
        EXPECT_EQ(slot->_tStat->text, UIShipTypeAssigned::StatText(*slot->_data, slot->_useSimpleStat));
    }
}

TEST_F(HangarWalk, TheAttendanceShipDayShowsItsDesignBehindATabAndTheBackKeyClosesIt) {
    ASSERT_TRUE(StepUntil([] { return Live<MenuStartPage>(); }));
    Tap(MenuStartPage::Instance(), "Start");
    ASSERT_TRUE(StepUntil([] { return Live<ModalAttendanceReward>(); }));
    engine::Transform* detail =
        ModalAttendanceReward::Instance()->transform()->Find("Window/Scroll/Viewport/Content/Day07/Detail");
    ASSERT_NE(detail, nullptr);
    auto* button = detail->sceneObject()->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    // Invoked directly and not touched, because the seventh day may lie outside the visible part
    // of the scroll view.
    button->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return Live<ModalUnitInfoList>(); }));
    auto* modal = ModalUnitInfoList::Instance();
    EXPECT_EQ(modal->_shipIds, std::vector<std::string>{"ship_Cruiser_2"});
    // One design needs one tab, so the first button shows and the second, which the template also
    // carries, is hidden.
    EXPECT_TRUE(modal->_btns[0]->activeSelf());
    EXPECT_FALSE(modal->_btns[1]->activeSelf());
    EXPECT_EQ(modal->_uiInfo->_shipId, "ship_Cruiser_2");
    ASSERT_NE(modal->_uiInfo->_aShowcase, nullptr);
    EXPECT_EQ(modal->_uiInfo->_aShowcase->children().size(), 1u) << "the design's model on the view";
    h.Key(engine::KeyCode::Escape);
    // The back key must close just the topmost window, so the wait is for this one to go before
    // the reward below it is checked.
    ASSERT_TRUE(StepUntil([] { return !Live<ModalUnitInfoList>(); }));
    EXPECT_TRUE(Live<ModalAttendanceReward>()) << "the reward stays open below";
    EXPECT_FALSE(h.log.HasErrors());
}

TEST_F(HangarWalk, TheModuleTabsGridShowsTheSelectedDesignsModulesAndFollowsTheSelection) {
    ASSERT_NO_FATAL_FAILURE(ToHangar());
    ASSERT_NO_FATAL_FAILURE(OpenTab("Module", "Module"));
    UIModuleGrid* grid = MenuShipManageModule::Instance()->_moduleGrid.get();
    ASSERT_NE(grid, nullptr);
    // The cells of the grid that are shown, in row order.
    auto shown = [grid] {
        // The grid keeps a fixed set of cells and hides those the design does not need. A size of
        // 3 by 2, for example, must leave 6 cells active.
        size_t n = 0;
        for (auto& slot : grid->_slot)
            if (slot && slot->sceneObject()->activeSelf()) ++n;
        return n;
    };
    auto first = MenuShipManageModule::_CurrentShipData;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(grid->_data, first) << "the grid shows the selected design";
    auto row = first->_Model();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(shown(), size_t(row->_size.x * row->_size.y));
    EXPECT_GE(grid->_slot.size(), shown()) << "the template has a cell for every grid position";

    // A module fitted at (1, 0) shows at once at its origin cell.
    auto module = ModuleModel::GetModule(ModuleType::Energy, 1);
    ASSERT_NE(module, nullptr);
    // Fits the module on the design itself and not through a menu. No frame is stepped before the
    // check, so the grid has to react to the design's own change.
    first->EquipmentModule(*module, 1, 0);
    // Cells are stored row by row, so column 1 of row 0 is index 1.
    UIModuleSlot* origin = grid->_slot[1].get();
    ASSERT_NE(origin->_data, nullptr);
    EXPECT_EQ(origin->_model, module);
    EXPECT_EQ(grid->_slot[0]->_data, nullptr);

    // Another design in the list: the grid follows it, with its own size.
    auto* list = MenuOwendShipList::Instance();
    list->OnButtonCategory(6);  // Wardens
    auto warden = MenuShipManageModule::_CurrentShipData;
    ASSERT_NE(warden, nullptr);
    // The two designs must differ, or the checks that follow could pass without the grid having
    // changed at all.
    ASSERT_NE(warden, first);
    EXPECT_EQ(grid->_data, warden);
    EXPECT_EQ(shown(), size_t(warden->_Model()->_size.x * warden->_Model()->_size.y));
    // The expected value is asked from the Warden, so the line holds whether its cell is empty or
    // filled.
    EXPECT_EQ(grid->_slot[1]->_data, warden->GetModuleAt(1, 0)) << "no cell keeps the other design's module";
    EXPECT_FALSE(h.log.HasErrors());
}

TEST_F(HangarWalk, ADragOverEveryTabsShowcaseSpinsTheHangarModel) {
    ASSERT_NO_FATAL_FAILURE(ToHangar());
    struct Case {
        const char* button;
        const char* state;
        // A function and not a pointer, because the menu is looked up only after its tab has been
        // opened.
        std::function<engine::Component*()> menu;
    } cases[] = {{"Upgrade", "Upgrade", [] { return MenuShipManageUpgrade::Instance(); }},
                 {"Module", "Module", [] { return MenuShipManageModule::Instance(); }},
                 {"Outfit", "Outfit", [] { return MenuShipManageOutfit::Instance(); }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_NO_FATAL_FAILURE(OpenTab(c.button, c.state));
        DragSpin* spin = MeunOwnedShipShowcase::_Spin.get();
        ASSERT_NE(spin, nullptr);
        // The tabs share one spin object. Without this reset, speed left from the previous tab's
        // drag could satisfy the check for the next.
        spin->SetVelocity({0, 0});
        engine::Transform* area = c.menu()->transform()->Find("DragArea");
        ASSERT_NE(area, nullptr);
        glm::vec2 centre = area->sceneObject()->GetComponent<engine::RectTransform>()->WorldRect().center();
        h.TouchDown(centre);
        h.Step(1);
        // The movement is split over two frames of 30 units each, so a drag that begins with the
        // first move still has a change of position to report in the second.
        h.TouchMove(centre + glm::vec2(0, 30));
        h.Step(1);
        h.TouchMove(centre + glm::vec2(0, 60));
        h.Step(1);
        // A vertical drag turns the model about its horizontal axis: the delta's axes swap.
        EXPECT_NE(spin->_spinVelocity.x, 0) << "the vertical movement spins about x";
        // The touch never leaves its column, so this speed must be exactly 0. Both speeds are read
        // while the finger is still down.
        EXPECT_EQ(spin->_spinVelocity.y, 0);
        // Lifted before the next round, so that the tap on the following tab starts as a new
        // touch.
        h.TouchUp(centre + glm::vec2(0, 60));
        h.StepSeconds(0.3f);
    }
}

}  // namespace
