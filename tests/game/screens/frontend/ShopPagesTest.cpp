// The shop's pages on a small table of designs: only designs priced in coins,
// gems or mileage are listed and bought (an unavailable or ad-priced design
// shows no buy group and buys nothing); a purchase the wallet cannot pay takes
// nothing; an owned design is never bought twice. The list pages its cells.
// The rewarded-ad gems count against the day (also with ad removal, which pays
// without an ad), a failed ad pays nothing, and the day pass starts the count
// again. The badges count what is left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../SavingFixture.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneObject.h"
#include "engine/services/RewardedAds.h"
#include "engine/testing/ResourceFolder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Flag.h"
#include "framework/Wallet.h"
#include "framework/ui/EffectFadeOut.h"
#include "framework/ui/RewardAdHandler.h"
#include "game/screens/frontend/Manager.h"
#include "game/screens/frontend/MenuShopShip.h"
#include "game/screens/frontend/MenuShopTab.h"
#include "game/screens/frontend/UIBadgePackage.h"
#include "game/screens/frontend/UIBadgeRewardAds.h"
#include "game/screens/frontend/UIRemoveAds.h"
#include "game/screens/frontend/UIRewardAdsGem.h"
#include "game/screens/frontend/UIShopPackageSlot.h"
#include "game/units/DragSpin.h"

namespace {

using namespace QXPackage;
using namespace QXPackage::Vorlane;

class ShopPages : public gametest::SavingFixture {
protected:
    void SetUp() override {
        SavingFixture::SetUp();
        // The live progress owner, which loads a fresh record and saves it.
        core = std::make_shared<GameCoreState>();
        core->Init();
        user = UserData::Instance;
        // Design 1 of each type is the free one a new player owns.
        Priced(ShipType::Fighter, 2, Cost(CostType::Point, 800));
        Priced(ShipType::Fighter, 3, Cost(CostType::CashPoint, 60));
        Priced(ShipType::Cruiser, 2, Cost(CostType::Mileage, 30));
        Priced(ShipType::Cruiser, 3, Cost(CostType::NotAvailable, 0));
        Priced(ShipType::Patrol, 2, Cost(CostType::RewardAd, 1));
        Priced(ShipType::Patrol, 3, Cost(CostType::Point, 1200));
        Sort<ShipModel>();
        SetBalance(CostType::Point, 1000);
        SetBalance(CostType::CashPoint, 10);
        tuning->_rewardAdsGemCountInDay = 3;
        tuning->_rewardAdsReward = Cost(CostType::CashPoint, 5);
        MenuShopShip::_SelectedShipId.clear();
        core->_isUserDataChanged = false;
    }
    void TearDown() override {
        MenuShopShip::_OnSelectedShipChange.RemoveAllListener();
        RewardAdHandler::isEditor = false;
        RewardAdHandler::Reset();
        engine::RewardedAds::Reset();
        SavingFixture::TearDown();
    }

    void Priced(ShipType type, int no, Cost price) { Ship(type, no, 100, 10, 5)->_purchaseCost = price; }
    static void SetBalance(CostType kind, double value) {
        Wallet::Instance->AddCredit(kind, value - Wallet::Instance->GetCredit(kind));
    }
    static double Balance(CostType kind) { return Wallet::Instance->GetCredit(kind); }

    engine::SceneObject* Child(engine::SceneObject* parent, const std::string& name) {
        return engine::SceneObject::Create(name, parent->transform());
    }
    engine::Text* Label(engine::SceneObject* parent, const std::string& name) {
        return Child(parent, name)->AddComponent<engine::Text>();
    }

    // The ship page with its buy group, owned mark and `cells` list cells, enabled as the graph opens it.
    MenuShopShip* ShipPage(int cells) {
        auto* root = engine::SceneObject::Create("MenuShopShip");
        root->SetActive(false);
        auto* page = root->AddComponent<MenuShopShip>();
        page->_oPurchase = Child(root, "Purchase");
        page->_tCost = Label(page->_oPurchase.get(), "Cost");
        page->_oOwned = Child(root, "Owned");
        page->_tPage = Label(root, "Page");
        auto* info = Child(root, "Info")->AddComponent<UIShipDetailInfo>();
        info->_tName = Label(info->sceneObject(), "Name");
        page->_uiInfo = info;
        for (int i = 0; i < cells; ++i) {
            auto* cell = Child(root, "Slot" + std::to_string(i))->AddComponent<UIShopShipSlot>();
            cell->_tName = Label(cell->sceneObject(), "Name");
            cell->_tCost = Label(cell->sceneObject(), "Cost");
            cell->_oOwned = Child(cell->sceneObject(), "Owned");
            cell->_oSelected = Child(cell->sceneObject(), "Selected");
            page->_slots.push_back(cell);
        }
        root->SetActive(true);
        return page;
    }

    UIRewardAdsGem* AdGems() {
        auto* root = engine::SceneObject::Create("AdGems");
        root->SetActive(false);
        auto* slot = root->AddComponent<UIRewardAdsGem>();
        slot->_state.objList = {Child(root, "Watch"), Child(root, "UsedUp")};
        slot->_oRemainCount = Child(root, "Remain");
        slot->_tRemainCount = Label(slot->_oRemainCount.get(), "Count");
        slot->_effPurchase = Child(root, "Eff");
        root->SetActive(true);
        return slot;
    }

    template <class B>
    B* Badge() {
        auto* root = engine::SceneObject::Create("badge");
        root->SetActive(false);
        auto* badge = root->AddComponent<B>();
        badge->_oBadge = Child(root, "Badge");
        badge->_tCount = Label(badge->_oBadge.get(), "Count");
        return badge;
    }

    static int Tab(const TabSelectValue& tabs) {
        for (size_t i = 0; i < tabs.objList.size(); ++i)
            if (tabs.objList[i]->activeSelf()) return int(i);
        return -1;
    }
    bool Changed() { return core->_isUserDataChanged; }

    std::shared_ptr<GameCoreState> core;

    void StepSeconds(float seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) h.Step();
    }
};

TEST_F(ShopPages, OnlyDesignsPricedInCoinsGemsOrMileageAreForSale) {
    EXPECT_EQ(MenuShopShip::ShipsForSale(), (std::vector<std::string>{"ship_Patrol_3", "ship_Cruiser_2",
                                                                      "ship_Fighter_2", "ship_Fighter_3"}))
        << "by ship type; not the free designs, not the unavailable one, not the ad-priced one";
    struct Case {
        CostType kind;
        bool sells;
    } cases[] = {{CostType::Free, true},      {CostType::Point, true},         {CostType::CashPoint, true},
                 {CostType::Mileage, true},   {CostType::NotAvailable, false}, {CostType::RewardAd, false},
                 {CostType::RealCash, false}, {CostType::Package, false},      {CostType::Point2, false}};
    for (const Case& c : cases) EXPECT_EQ(MenuShopShip::Sells(Cost(c.kind, 10)), c.sells) << int(c.kind);
}

TEST_F(ShopPages, ABuyPaysOnceAndAnUnpaidOneTakesNothing) {
    auto* page = ShipPage(4);
    ASSERT_NE(page->_selectedShip, nullptr);
    EXPECT_EQ(MenuShopShip::_SelectedShipId, "ship_Patrol_3")
        << "the first design for sale when none is chosen";
    EXPECT_TRUE(page->_oPurchase->activeSelf());
    EXPECT_EQ(page->_tCost->text, Cost(CostType::Point, 1200).ToString(false, true));

    // 1,200 coins cannot be paid with 1,000.
    page->OnButtonShipPurchased();
    EXPECT_EQ(Balance(CostType::Point), 1000);
    EXPECT_FALSE(user->IsPurchasedShip("ship_Patrol_3"));

    MenuShopShip::SelectShip("ship_Fighter_2");
    EXPECT_EQ(page->_uiInfo->_tName->text, page->_selectedShip->GetName());
    EXPECT_TRUE(page->_slots[2]->_oSelected->activeSelf());
    EXPECT_FALSE(page->_slots[0]->_oSelected->activeSelf());
    page->OnButtonShipPurchased();
    EXPECT_EQ(Balance(CostType::Point), 200);
    EXPECT_TRUE(user->IsPurchasedShip("ship_Fighter_2"));
    EXPECT_TRUE(Changed());
    EXPECT_FALSE(page->_oPurchase->activeSelf()) << "an owned design shows no buy group";
    EXPECT_TRUE(page->_oOwned->activeSelf());
    EXPECT_TRUE(page->_slots[2]->_oOwned->activeSelf());
    EXPECT_FALSE(page->_slots[2]->_tCost->sceneObject()->activeSelf());
    EXPECT_FALSE(page->_slots[1]->_oOwned->activeSelf());

    SetBalance(CostType::Point, 5000);
    page->OnButtonShipPurchased();
    EXPECT_EQ(Balance(CostType::Point), 5000) << "buying an owned design does nothing";

    // Gems: 60 cannot be paid with 10, and the coins stay untouched too.
    MenuShopShip::SelectShip("ship_Fighter_3");
    page->OnButtonShipPurchased();
    EXPECT_EQ(Balance(CostType::CashPoint), 10);
    EXPECT_EQ(Balance(CostType::Point), 5000);
    EXPECT_FALSE(user->IsPurchasedShip("ship_Fighter_3"));
}

TEST_F(ShopPages, ThePurchaseHighlightFadesOutAndPlaysAgainOnTheNextPurchase) {
    auto* page = ShipPage(4);
    auto* eff = Child(page->sceneObject(), "Eff");
    eff->SetActive(false);
    auto* glow = eff->AddComponent<engine::Image>();
    glow->color = {1, 0.9f, 0.5f, 0.3f};
    auto* fade = eff->AddComponent<EffectFadeOut>();
    fade->_hold = 0.1f;
    fade->_duration = 0.5f;
    page->_effPurchase = eff;
    SetBalance(CostType::Point, 5000);

    MenuShopShip::SelectShip("ship_Fighter_2");
    page->OnButtonShipPurchased();
    ASSERT_TRUE(eff->activeSelf());
    EXPECT_FLOAT_EQ(glow->color.a, 0.3f);
    StepSeconds(0.35f);
    EXPECT_TRUE(eff->activeSelf());
    EXPECT_GT(glow->color.a, 0.0f);
    EXPECT_LT(glow->color.a, 0.3f) << "fading";
    StepSeconds(0.4f);
    EXPECT_FALSE(eff->activeSelf()) << "gone once faded";

    // The next purchase plays it again from the designer's colour, even mid-fade.
    MenuShopShip::SelectShip("ship_Patrol_3");
    page->OnButtonShipPurchased();
    ASSERT_TRUE(eff->activeSelf());
    EXPECT_FLOAT_EQ(glow->color.a, 0.3f);
    StepSeconds(0.35f);
    MenuShopShip::SelectShip("ship_Cruiser_2");
    SetBalance(CostType::Mileage, 100);
    page->OnButtonShipPurchased();
    EXPECT_FLOAT_EQ(glow->color.a, 0.3f);
    StepSeconds(0.2f);
    EXPECT_TRUE(eff->activeSelf()) << "the replay starts its own hold and fade";
    StepSeconds(0.6f);
    EXPECT_FALSE(eff->activeSelf());
}

TEST_F(ShopPages, TheSelectedDesignsShowcaseModelStandsOnTheSpinAnchorAndDragsSpinIt) {
    engine::testing::ResourceFolder resources;
    for (const char* name : {"Fighter2", "Patrol3"})
        resources.Write(std::string("Object/Showcase/") + name + ".json",
                        std::string(R"({"type": "engine.Template", "root": {"name": ")") + name +
                            R"(", "children": [{"name": "Hull", "transform": {"position": [2, 0, 0]}}]}})");
    ShipModel::GetShip("ship_Fighter_2")->_showcaseTemplate = "Object/Showcase/Fighter2";
    ShipModel::GetShip("ship_Patrol_3")->_showcaseTemplate = "Object/Showcase/Patrol3";
    auto* page = ShipPage(4);
    auto* anchor = Child(page->sceneObject(), "Anchor");
    page->_aShowcase = anchor->transform();
    auto* spinY = Child(page->sceneObject(), "SpinY");
    auto* spin = page->sceneObject()->AddComponent<DragSpin>();
    spin->_spinYAnchor = spinY->transform();
    spin->_spinXAnchor = spinY->transform();
    page->_spin = spin;

    auto models = [&] {
        std::vector<std::string> names;
        for (auto* child : anchor->transform()->children())
            if (!child->sceneObject()->isDestroyPending()) names.push_back(child->sceneObject()->name());
        return names;
    };
    MenuShopShip::SelectShip("ship_Patrol_3");
    EXPECT_EQ(models(), std::vector<std::string>{"Patrol3"});
    MenuShopShip::SelectShip("ship_Fighter_2");
    h.Step();
    EXPECT_EQ(models(), std::vector<std::string>{"Fighter2"}) << "one model: the new design's";
    EXPECT_EQ(anchor->transform()->children().front()->sceneObject()->layer(),
              engine::LayerMask::NameToLayer("UI"));

    // A design without a showcase template leaves the anchor empty.
    MenuShopShip::SelectShip("ship_Cruiser_2");
    h.Step();
    EXPECT_TRUE(models().empty());

    engine::PointerEventData drag;
    drag.delta = {12, -3};
    page->DragEvent("showcase", drag);
    EXPECT_EQ(spin->_spinVelocity, glm::vec2(-3, 12)) << "a drag spins about y by its x movement";
}

TEST_F(ShopPages, AnUnavailableOrAdPricedDesignShowsNoBuyGroupAndBuysNothing) {
    auto* page = ShipPage(4);
    SetBalance(CostType::Point, 1e6);
    SetBalance(CostType::CashPoint, 1e6);
    for (const char* id : {"ship_Cruiser_3", "ship_Patrol_2"}) {
        page->OnPurchaseShipSelectChange(id);
        ASSERT_NE(page->_selectedShip, nullptr) << id;
        EXPECT_FALSE(page->_oPurchase->activeSelf()) << id;
        EXPECT_FALSE(page->_oOwned->activeSelf()) << id;
        page->OnButtonShipPurchased();
        EXPECT_FALSE(user->IsPurchasedShip(id)) << id;
    }
    EXPECT_EQ(Balance(CostType::Point), 1e6);
    EXPECT_EQ(Balance(CostType::CashPoint), 1e6);
    EXPECT_FALSE(Changed());
}

TEST_F(ShopPages, TheListPagesItsCellsAndOpensOnTheSelectedDesignsPage) {
    MenuShopShip::_SelectedShipId = "ship_Fighter_3";  // the fourth of four
    auto* page = ShipPage(3);
    EXPECT_EQ(page->_tPage->text, "2 / 2");
    EXPECT_TRUE(page->_slots[0]->sceneObject()->activeSelf());
    EXPECT_EQ(page->_slots[0]->_shipId, "ship_Fighter_3");
    EXPECT_TRUE(page->_slots[0]->_oSelected->activeSelf());
    EXPECT_FALSE(page->_slots[1]->sceneObject()->activeSelf()) << "cells past the list hide";
    EXPECT_FALSE(page->_slots[2]->sceneObject()->activeSelf());
    page->OnButtonNextPage();
    EXPECT_EQ(page->_tPage->text, "1 / 2") << "the pages wrap round";
    EXPECT_EQ(page->_slots[2]->_shipId, "ship_Fighter_2");
    EXPECT_TRUE(page->_slots[2]->sceneObject()->activeSelf());
    page->OnButtonPrevPage();
    EXPECT_EQ(page->_tPage->text, "2 / 2");
    page->_slots[0]->OnButtonSelect();
    EXPECT_EQ(page->_selectedShip->id, "ship_Fighter_3");

    // A design no longer for sale gives way to the first one when the page opens again.
    MenuShopShip::_SelectedShipId = "ship_Cruiser_3";
    page->sceneObject()->SetActive(false);
    page->sceneObject()->SetActive(true);
    EXPECT_EQ(MenuShopShip::_SelectedShipId, "ship_Patrol_3");
    EXPECT_EQ(page->_tPage->text, "1 / 2");
}

TEST_F(ShopPages, AdRemovalPaysTheAdGemsWithoutAnAdStillCountedAgainstTheDay) {
    Flag::Instance->SetFlag("raKey", 1);
    auto* slot = AdGems();
    auto* badge = Badge<UIBadgeRewardAds>();
    badge->sceneObject()->SetActive(true);
    EXPECT_EQ(badge->_tCount->text, "3");
    EXPECT_EQ(Tab(slot->_state), 0);
    EXPECT_EQ(slot->_tRemainCount->text, "3");
    for (int i = 1; i <= 3; ++i) {
        slot->OnButtonRewardAds();
        EXPECT_EQ(Balance(CostType::CashPoint), 10 + 5 * i);
        EXPECT_EQ(user->_rewardAdsGemCount, i);
    }
    EXPECT_EQ(Tab(slot->_state), 1) << "today's ads are used up";
    EXPECT_FALSE(slot->_oRemainCount->activeSelf());
    slot->OnButtonRewardAds();
    EXPECT_EQ(Balance(CostType::CashPoint), 25) << "no fourth reward today";
    badge->sceneObject()->SetActive(false);
    badge->sceneObject()->SetActive(true);
    EXPECT_FALSE(badge->_oBadge->activeSelf()) << "the badge goes with the last ad";

    // The next day starts the count again.
    auto* front = engine::SceneObject::Create("Front")->AddComponent<Manager>();
    front->OnDayPass(1);
    EXPECT_EQ(user->_rewardAdsGemCount, 0);
    slot->sceneObject()->SetActive(false);
    slot->sceneObject()->SetActive(true);
    EXPECT_EQ(Tab(slot->_state), 0);
    EXPECT_EQ(slot->_tRemainCount->text, "3");
}

TEST_F(ShopPages, AFailedAdPaysNothingAndAWatchedOneIsSavedAtOnce) {
    auto* slot = AdGems();
    // No ad is loaded: the ad answers false after its wait.
    slot->OnButtonRewardAds();
    for (int i = 0; i < 60 * 3 && RewardAdHandler::rewardAction; ++i) h.Step();
    StepSeconds(1);
    EXPECT_EQ(Balance(CostType::CashPoint), 10);
    EXPECT_EQ(user->_rewardAdsGemCount, 0);
    EXPECT_EQ(Tab(slot->_state), 0);

    // The editor grants every ad at once.
    RewardAdHandler::isEditor = true;
    slot->OnButtonRewardAds();
    EXPECT_EQ(Balance(CostType::CashPoint), 15);
    EXPECT_EQ(user->_rewardAdsGemCount, 1);
    EXPECT_EQ(slot->_tRemainCount->text, "2");
    EXPECT_TRUE(slot->_effPurchase->activeSelf());
}

TEST_F(ShopPages, ThePackageBadgeCountsEachPackageOnceAndAllModulesOnce) {
    Module(ModuleType::Energy, 2, Point(1, 1));
    Module(ModuleType::Energy, 3, Point(1, 1));
    user->BuyShip("ship_Fighter_2");
    struct Case {
        std::vector<std::vector<std::string>> packages;
        std::vector<std::string> modules;
        int count;
    } cases[] = {
        {{{"ship_Fighter_3", "ship_Cruiser_2"}}, {}, 1},        // two missing, counted once
        {{{"ship_Fighter_2"}, {"ship_Fighter_3"}, {}}, {}, 1},  // owned and empty count nothing
        {{}, {ModuleModel::MakeId(ModuleType::Energy, 2), ModuleModel::MakeId(ModuleType::Energy, 3)}, 1},
        {{{"ship_Fighter_2", "ship_Fighter_3"}, {"ship_Cruiser_2"}},
         {ModuleModel::MakeId(ModuleType::Energy, 2)},
         3},
        {{{"ship_Fighter_2"}}, {}, 0},
    };
    for (const Case& c : cases) {
        auto* badge = Badge<UIBadgePackage>();
        for (const auto& p : c.packages) badge->_packages.push_back({p});
        badge->_modules._itemIds = c.modules;
        badge->sceneObject()->SetActive(true);
        EXPECT_EQ(badge->Count(), c.count);
        EXPECT_EQ(badge->_oBadge->activeSelf(), c.count > 0);
        if (c.count > 0) EXPECT_EQ(badge->_tCount->text, std::to_string(c.count));
    }

    auto* card = engine::SceneObject::Create("card");
    card->SetActive(false);
    auto* pack = card->AddComponent<UIShopPackageSlot>();
    pack->_itemIds = {"ship_Fighter_2", "ship_Cruiser_3", "ship_Cruiser_2"};
    card->SetActive(true);
    EXPECT_EQ(pack->FirstMissing(), "ship_Cruiser_2") << "owned and unsold designs are skipped";
    pack->OnButtonShow();
    EXPECT_EQ(MenuShopShip::_SelectedShipId, "ship_Cruiser_2");
    EXPECT_EQ(MenuShopTab::_State, 0);
}

TEST_F(ShopPages, AdRemovalShowsOwnedOnceItsFlagIsSet) {
    for (int flag : {0, 1}) {
        Flag::Instance->SetFlag("raKey", flag);
        auto* root = engine::SceneObject::Create("remove");
        root->SetActive(false);
        auto* display = root->AddComponent<UIRemoveAds>();
        display->_state.objList = {Child(root, "NotOwned"), Child(root, "Owned")};
        root->SetActive(true);
        EXPECT_EQ(Tab(display->_state), flag);
    }
}

}  // namespace
