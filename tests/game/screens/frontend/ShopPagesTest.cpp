// The shop's pages on a small table of designs: only designs priced in coins,
// gems or mileage are listed and bought (an unavailable or ad-priced design
// shows no buy group and buys nothing); a purchase the wallet cannot pay takes
// nothing and reports nothing; an owned design is never bought twice. The page
// follows the shop's ship list.
// The rewarded-ad gems count against the day (also with ad removal, which pays
// without an ad), a failed ad pays nothing, and the day pass starts the count
// again. The badges count what is left.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "../../SavingFixture.h"
#include "engine/core/Application.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/services/Analytics.h"
#include "engine/services/RewardedAds.h"
#include "engine/testing/ResourceFolder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Flag.h"
#include "framework/Wallet.h"
#include "framework/ui/EffectFadeOut.h"
#include "framework/ui/RewardAdHandler.h"
#include "game/screens/frontend/GameServiceManager.h"
#include "game/screens/frontend/Manager.h"
#include "game/screens/frontend/MenuPurchaseShipList.h"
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

// The analytics events written so far, one per line.
std::vector<std::string> AnalyticsEvents() {
    std::vector<std::string> lines;
    // The log is read afresh on each call. If it does not exist yet, the first read fails and the
    // result is an empty vector, which the tests take as no events.
    std::ifstream in(engine::Analytics::LogPath());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// What a tap on a cell of the shop's ship list does.
void Select(const std::string& id) {
    // The kept id is set before the event is raised, so a listener that reads the static field
    // while handling the event finds the new id. No list is needed, and an id without a row can be
    // sent too.
    MenuPurchaseShipList::_selectedShipId = id;
    MenuPurchaseShipList::_OnSelectedShipChange.Raise(id);
}

// The prices lie on both sides of the starting balances: with 1,000 coins and 10 gems, the
// 800-coin design can be paid, while the 1,200-coin and 60-gem ones cannot.
class ShopPages : public gametest::SavingFixture {
protected:
    void SetUp() override {
        SavingFixture::SetUp();
        // The live progress owner, which loads a fresh record and saves it.
        core = std::make_shared<GameCoreState>();
        core->Init();
        // Taken after Init, so the tests check the same record that the live owner and the page
        // work on.
        user = UserData::Instance;
        // Design 1 of each type is the free one a new player owns.
        Priced(ShipType::Fighter, 2, Cost(CostType::Point, 800));
        Priced(ShipType::Fighter, 3, Cost(CostType::CashPoint, 60));
        Priced(ShipType::Cruiser, 2, Cost(CostType::Mileage, 30));
        // This row and the next exist and can be selected, but their prices are of kinds the shop
        // does not sell for.
        Priced(ShipType::Cruiser, 3, Cost(CostType::NotAvailable, 0));
        Priced(ShipType::Patrol, 2, Cost(CostType::RewardAd, 1));
        Priced(ShipType::Patrol, 3, Cost(CostType::Point, 1200));
        Sort<ShipModel>();
        SetBalance(CostType::Point, 1000);
        SetBalance(CostType::CashPoint, 10);
        // Three ad rewards a day at 5 gems each, so a full day takes the 10 gems to 25.
        tuning->_rewardAdsGemCountInDay = 3;
        tuning->_rewardAdsReward = Cost(CostType::CashPoint, 5);
        MenuPurchaseShipList::_selectedShipId.clear();
        // Cleared after the table and wallet are prepared, so Changed() reports what the test
        // itself does.
        core->_isUserDataChanged = false;
        // Purchases report to the analytics service once it has started.
        GameServiceManager::StartAnalytics();
        // Waited for here so that no test starts buying while the service's checks are still
        // running.
        engine::Analytics::WaitForChecks();
    }
    void TearDown() override {
        // The event is static, and pages a test left open are still attached to it, so they are
        // dropped before the next test raises it.
        MenuPurchaseShipList::_OnSelectedShipChange.RemoveAllListener();
        MenuPurchaseShipList::_selectedShipId.clear();
        // The editor switch and the ad state are static as well. Left set, the switch would make
        // later tests receive rewards without an ad.
        RewardAdHandler::isEditor = false;
        RewardAdHandler::Reset();
        engine::RewardedAds::Reset();
        SavingFixture::TearDown();
    }

    // All designs get the same stats, so the price is what sets them apart in these tests.
    void Priced(ShipType type, int no, Cost price) { Ship(type, no, 100, 10, 5)->_purchaseCost = price; }
    static void SetBalance(CostType kind, double value) {
        // The wallet is changed by adding, so the difference is added: going from 200 to 5,000
        // adds 4,800, and a lower target adds a negative amount.
        Wallet::Instance->AddCredit(kind, value - Wallet::Instance->GetCredit(kind));
    }
    static double Balance(CostType kind) { return Wallet::Instance->GetCredit(kind); }

    engine::SceneObject* Child(engine::SceneObject* parent, const std::string& name) {
        return engine::SceneObject::Create(name, parent->transform());
    }
    engine::Text* Label(engine::SceneObject* parent, const std::string& name) {
        return Child(parent, name)->AddComponent<engine::Text>();
    }

    // The ship page with its buy group, owned mark and details, enabled as the graph opens it.
    MenuShopShip* ShipPage() {
        auto* root = engine::SceneObject::Create("MenuShopShip");
        // Kept inactive while the fields are filled in. Enabling the page makes it pick a design
        // and update its groups, which needs them in place.
        root->SetActive(false);
        auto* page = root->AddComponent<MenuShopShip>();
        page->_oPurchase = Child(root, "Purchase");
        page->_tCost = Label(page->_oPurchase.get(), "Cost");
        page->_oOwned = Child(root, "Owned");
        // Only the name label is given to the details, and that is what the tests read. The
        // showcase anchor is set by the test that needs it.
        auto* info = Child(root, "Info")->AddComponent<UIShipDetailInfo>();
        info->_tName = Label(info->sceneObject(), "Name");
        page->_uiInfo = info;
        root->SetActive(true);
        return page;
    }

    UIRewardAdsGem* AdGems() {
        auto* root = engine::SceneObject::Create("AdGems");
        root->SetActive(false);
        auto* slot = root->AddComponent<UIRewardAdsGem>();
        // The order matters: index 0 is the state with ads left and index 1 the used-up one, and
        // Tab() returns these indexes.
        slot->_state.objList = {Child(root, "Watch"), Child(root, "UsedUp")};
        slot->_oRemainCount = Child(root, "Remain");
        slot->_tRemainCount = Label(slot->_oRemainCount.get(), "Count");
        slot->_effPurchase = Child(root, "Eff");
        root->SetActive(true);
        return slot;
    }

    // Unlike the two builders above, this returns the badge still inactive. The caller first fills
    // in what it counts and then enables it, which is when the badge is worked out.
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
        // Gives the index of the first active object, or -1 when none is active.
        for (size_t i = 0; i < tabs.objList.size(); ++i)
            if (tabs.objList[i]->activeSelf()) return int(i);
        return -1;
    }
    bool Changed() { return core->_isUserDataChanged; }

    // Held by the fixture so that the progress owner made in SetUp lives through the test body and
    // TearDown.
    std::shared_ptr<GameCoreState> core;

    void StepSeconds(float seconds) {
        // Counts 60 frames to a second and drops any part of a frame, so 0.2 seconds is 12 steps.
        for (int i = 0; i < int(seconds * 60); ++i) h.Step();
    }
};

TEST_F(ShopPages, OnlyDesignsPricedInCoinsGemsOrMileageAreForSale) {
    // Asked of the class directly, without opening a list. Of the six designs priced in SetUp, the
    // unavailable and the ad-priced one fall out, which leaves four.
    EXPECT_EQ(
        MenuPurchaseShipList::SourceIds(),
        (std::vector<std::string>{"ship_Patrol_3", "ship_Cruiser_2", "ship_Fighter_2", "ship_Fighter_3"}))
        << "by ship type; not the free designs, not the unavailable one, not the ad-priced one";
    // Free passes here although free designs are not listed: Sells() judges only the kind of
    // price, while the list leaves free designs out by itself.
    struct Case {
        CostType kind;
        bool sells;
    } cases[] = {{CostType::Free, true},      {CostType::Point, true},         {CostType::CashPoint, true},
                 {CostType::Mileage, true},   {CostType::NotAvailable, false}, {CostType::RewardAd, false},
                 {CostType::RealCash, false}, {CostType::Package, false},      {CostType::Point2, false}};
    // The amount is the same for each kind, so only the kind can change the answer. The number in
    // the message tells which case failed.
    for (const Case& c : cases) EXPECT_EQ(MenuShopShip::Sells(Cost(c.kind, 10)), c.sells) << int(c.kind);
}

TEST_F(ShopPages, ABuyPaysOnceAndAnUnpaidOneTakesNothing) {
    auto* page = ShipPage();
    ASSERT_NE(page->_selectedShip, nullptr);
    // By id the Cruiser comes first, whereas SourceIds(), ordered by ship type, starts with the
    // Patrol.
    EXPECT_EQ(MenuPurchaseShipList::_selectedShipId, "ship_Cruiser_2")
        << "the first design for sale by id when none is chosen";

    // 1,200 coins cannot be paid with 1,000.
    Select("ship_Patrol_3");
    EXPECT_TRUE(page->_oPurchase->activeSelf());
    // Compared with the same formatting call the price would use, so the check is on the amount
    // and currency and not on a fixed spelling.
    EXPECT_EQ(page->_tCost->text, Cost(CostType::Point, 1200).ToString(false, true));
    page->OnButtonShipPurchased();
    EXPECT_EQ(Balance(CostType::Point), 1000);
    EXPECT_FALSE(user->IsPurchasedShip("ship_Patrol_3"));
    EXPECT_TRUE(AnalyticsEvents().empty()) << "a refused purchase reports nothing";

    Select("ship_Fighter_2");
    EXPECT_EQ(page->_uiInfo->_tName->text, page->_selectedShip->GetName());
    page->OnButtonShipPurchased();
    // The 800 coins are taken from 1,000, once.
    EXPECT_EQ(Balance(CostType::Point), 200);
    EXPECT_TRUE(user->IsPurchasedShip("ship_Fighter_2"));
    EXPECT_TRUE(Changed());
    EXPECT_FALSE(page->_oPurchase->activeSelf()) << "an owned design shows no buy group";
    EXPECT_TRUE(page->_oOwned->activeSelf());
    EXPECT_EQ(AnalyticsEvents(), std::vector<std::string>{"product_ship_Fighter_2"});

    // Enough coins for several more, so ownership and not the balance is what stops the second
    // purchase.
    SetBalance(CostType::Point, 5000);
    page->OnButtonShipPurchased();
    EXPECT_EQ(Balance(CostType::Point), 5000) << "buying an owned design does nothing";

    // Gems: 60 cannot be paid with 10, and the coins stay untouched too.
    Select("ship_Fighter_3");
    page->OnButtonShipPurchased();
    EXPECT_EQ(Balance(CostType::CashPoint), 10);
    // Checked as well, so a gem price that cannot be paid is not taken from the coins instead.
    EXPECT_EQ(Balance(CostType::Point), 5000);
    EXPECT_FALSE(user->IsPurchasedShip("ship_Fighter_3"));
    EXPECT_EQ(AnalyticsEvents(), std::vector<std::string>{"product_ship_Fighter_2"}) << "one event per sale";
}

TEST_F(ShopPages, ThePurchaseHighlightFadesOutAndPlaysAgainOnTheNextPurchase) {
    auto* page = ShipPage();
    auto* eff = Child(page->sceneObject(), "Eff");
    eff->SetActive(false);
    auto* glow = eff->AddComponent<engine::Image>();
    // The starting alpha is 0.3 rather than 1, so a replay that reset to full opacity would be
    // noticed.
    glow->color = {1, 0.9f, 0.5f, 0.3f};
    auto* fade = eff->AddComponent<EffectFadeOut>();
    // Hold and fade together last 0.6 seconds, and the waits below are chosen around that sum.
    fade->_hold = 0.1f;
    fade->_duration = 0.5f;
    page->_effPurchase = eff;
    // Covers both coin purchases, 800 and 1,200.
    SetBalance(CostType::Point, 5000);

    Select("ship_Fighter_2");
    page->OnButtonShipPurchased();
    ASSERT_TRUE(eff->activeSelf());
    EXPECT_FLOAT_EQ(glow->color.a, 0.3f);
    // After 0.35 seconds the 0.1-second hold is over and the 0.5-second fade is half done, so the
    // alpha lies between 0 and 0.3.
    StepSeconds(0.35f);
    EXPECT_TRUE(eff->activeSelf());
    EXPECT_GT(glow->color.a, 0.0f);
    EXPECT_LT(glow->color.a, 0.3f) << "fading";
    // This makes 0.75 seconds in all, past the 0.6 the effect lasts.
    StepSeconds(0.4f);
    EXPECT_FALSE(eff->activeSelf()) << "gone once faded";

    // The next purchase plays it again from the designer's colour, even mid-fade.
    Select("ship_Patrol_3");
    page->OnButtonShipPurchased();
    ASSERT_TRUE(eff->activeSelf());
    // The fade had taken the alpha down, so it must be restored before the effect plays again.
    EXPECT_FLOAT_EQ(glow->color.a, 0.3f);
    StepSeconds(0.35f);
    Select("ship_Cruiser_2");
    // The Cruiser costs 30 mileage, a currency SetUp gives no balance in.
    SetBalance(CostType::Mileage, 100);
    page->OnButtonShipPurchased();
    EXPECT_FLOAT_EQ(glow->color.a, 0.3f);
    StepSeconds(0.2f);
    EXPECT_TRUE(eff->activeSelf()) << "the replay starts its own hold and fade";
    // Now 0.8 seconds after the replay began, beyond its full 0.6.
    StepSeconds(0.6f);
    EXPECT_FALSE(eff->activeSelf());
}

TEST_F(ShopPages, TheSelectedDesignsShowcaseModelStandsOnTheSpinAnchorAndDragsSpinIt) {
    engine::testing::ResourceFolder resources;
    // Each template is a root named after the model with one child, and that root name is what
    // models() reads back below.
    for (const char* name : {"Fighter2", "Patrol3"})
        resources.Write(std::string("Object/Showcase/") + name + ".json",
                        std::string(R"({"type": "engine.Template", "root": {"name": ")") + name +
                            R"(", "children": [{"name": "Hull", "transform": {"position": [2, 0, 0]}}]}})");
    // The path is given without the .json ending used when the file was written.
    ShipModel::GetShip("ship_Fighter_2")->_showcaseTemplate = "Object/Showcase/Fighter2";
    ShipModel::GetShip("ship_Patrol_3")->_showcaseTemplate = "Object/Showcase/Patrol3";
    // The page opens on the Cruiser, which has no showcase template, so the anchor can be attached
    // afterwards without missing a model.
    auto* page = ShipPage();
    auto* anchor = Child(page->sceneObject(), "Anchor");
    page->_uiInfo->_aShowcase = anchor->transform();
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
    Select("ship_Patrol_3");
    // Checked without stepping a frame: the model is made while the selection event is handled.
    EXPECT_EQ(models(), std::vector<std::string>{"Patrol3"});
    Select("ship_Fighter_2");
    // The frame lets the old model really leave the anchor, so the first child looked at below is
    // the new one.
    h.Step();
    EXPECT_EQ(models(), std::vector<std::string>{"Fighter2"}) << "one model: the new design's";
    EXPECT_EQ(anchor->transform()->children().front()->sceneObject()->layer(),
              engine::LayerMask::NameToLayer("UI"));

    // A design without a showcase template leaves the anchor empty.
    Select("ship_Cruiser_2");
    h.Step();
    EXPECT_TRUE(models().empty());

    engine::PointerEventData drag;
    drag.delta = {12, -3};
    page->DragEvent("showcase", drag);
    EXPECT_EQ(spin->_spinVelocity, glm::vec2(-3, 12)) << "a drag spins about y by its x movement";
}

TEST_F(ShopPages, AnUnavailableAdPricedOrUnknownDesignShowsNoBuyGroupAndBuysNothing) {
    auto* page = ShipPage();
    // A million of each currency, so a refused purchase cannot be put down to the balance.
    SetBalance(CostType::Point, 1e6);
    SetBalance(CostType::CashPoint, 1e6);
    for (const char* id : {"ship_Cruiser_3", "ship_Patrol_2"}) {
        // Calls the page's handler directly, without changing the list's kept selection.
        page->OnPurchaseShipSelectChange(id);
        // The row does exist, so the page takes it as its design. Only the buy group and the owned
        // mark are withheld.
        ASSERT_NE(page->_selectedShip, nullptr) << id;
        EXPECT_FALSE(page->_oPurchase->activeSelf()) << id;
        EXPECT_FALSE(page->_oOwned->activeSelf()) << id;
        page->OnButtonShipPurchased();
        EXPECT_FALSE(user->IsPurchasedShip(id)) << id;
    }
    EXPECT_EQ(Balance(CostType::Point), 1e6);
    EXPECT_EQ(Balance(CostType::CashPoint), 1e6);
    EXPECT_FALSE(Changed());

    // A selection that names no row: a log line, no design shown, nothing bought.
    Select("ship_Patrol_9");
    EXPECT_TRUE(h.log.Contains("no row 'ship_Patrol_9'"));
    // The previous design must not stay selected, or a tap on buy would apply to a design the page
    // no longer shows.
    EXPECT_EQ(page->_selectedShip, nullptr);
    EXPECT_FALSE(page->_oPurchase->activeSelf());
    EXPECT_FALSE(page->_oOwned->activeSelf());
    page->OnButtonShipPurchased();
    EXPECT_EQ(Balance(CostType::Point), 1e6);
    EXPECT_FALSE(Changed());
}

TEST_F(ShopPages, ADesignTappedInTheShipListIsThePagesDesignAndItsModelInTheView) {
    // The showcase models are made at build time, beside the built-in progress kept away above.
    engine::Paths::SetGeneratedResourceDir({});
    // Drops what was loaded before the directory changed, so the templates below are looked up
    // again.
    engine::Resources::ClearCache();
    // Set before the page opens, because the page makes its model as soon as it takes a design.
    for (const char* id : {"ship_Cruiser_2", "ship_Fighter_3", "ship_Patrol_3"})
        ShipModel::GetShip(id)->_showcaseTemplate = std::string("Object/Showcase/") + id;
    engine::Application::SetScreen(1280, 720, 96);
    auto* canvas = engine::SceneObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>()->referenceResolution = {0, 0};
    canvas->AddComponent<engine::RectTransform>();
    auto open = [&](const std::string& path) {
        auto* proto = engine::Resources::LoadTemplate(path);
        EXPECT_NE(proto, nullptr) << path;
        return proto ? engine::Instantiate(proto, canvas->transform()) : nullptr;
    };
    // The graph's package: the list, then the page.
    auto* list = open("Menu/MenuPurchaseShipList")->GetComponent<MenuPurchaseShipList>();
    // Opened second, so the list has already made its selection when the page is enabled and reads
    // it.
    auto* page = open("Menu/MenuShopShip")->GetComponent<MenuShopShip>();
    h.Step(2);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->_uiInfo->_aShowcase, nullptr);
    auto* anchor = page->_uiInfo->_aShowcase.get();
    auto model = [&] {
        std::vector<std::string> names;
        for (auto* child : anchor->children())
            if (!child->sceneObject()->isDestroyPending()) names.push_back(child->sceneObject()->name());
        return names;
    };
    // Reads the expected name from the template's root, since it need not be the same as the id in
    // the path.
    auto modelOf = [](const std::string& id) {
        return std::vector<std::string>{engine::Resources::LoadTemplate("Object/Showcase/" + id)->name()};
    };
    ASSERT_EQ(page->_selectedShip->id, "ship_Cruiser_2") << "the list's first design";
    EXPECT_EQ(model(), modelOf("ship_Cruiser_2"));

    // A tap on the Fighter's cell: its details, price and model, and the camera's approach again.
    UIShipSlot* fighter = nullptr;
    for (auto& c : list->_scroll.cellCache())
        if (auto* slot = dynamic_cast<UIShipSlot*>(c._cell))
            if (slot->shipId() == "ship_Fighter_3" && slot->sceneObject()->activeSelf()) fighter = slot;
    ASSERT_NE(fighter, nullptr);
    // One second lets the camera's approach run to its end, the maximum distance. Without it, the
    // jump back to the minimum after the tap could not be seen.
    h.StepSeconds(1);
    EXPECT_FLOAT_EQ(page->_aCamDist->localPosition().z, page->_camDistAnim.max);
    fighter->OnButtonSelect();
    EXPECT_EQ(page->_selectedShip->id, "ship_Fighter_3");
    EXPECT_EQ(page->_uiInfo->_tName->text, page->_selectedShip->GetName());
    EXPECT_EQ(page->_tCost->text, Cost(CostType::CashPoint, 60).ToString(false, true));
    // Read before any frame is stepped, so the distance is exactly at its start.
    EXPECT_FLOAT_EQ(page->_aCamDist->localPosition().z, page->_camDistAnim.min);
    h.Step();
    EXPECT_EQ(model(), modelOf("ship_Fighter_3")) << "one model: the tapped design's";
    EXPECT_EQ(anchor->children().front()->sceneObject()->layer(), engine::LayerMask::NameToLayer("UI"));

    // A filter that hides the Fighter moves the list's selection, and the page follows.
    list->OnButtonCategory(3);
    EXPECT_EQ(page->_selectedShip->id, "ship_Patrol_3");
    h.Step();
    EXPECT_EQ(model(), modelOf("ship_Patrol_3"));

    // A page that is closed no longer listens.
    page->sceneObject()->SetActive(false);
    // Changes the kept id as well as raising the event. The closed page ignores the event but
    // picks up the id when it is enabled again.
    Select("ship_Cruiser_2");
    EXPECT_EQ(page->_selectedShip->id, "ship_Patrol_3");
    page->sceneObject()->SetActive(true);
    EXPECT_EQ(page->_selectedShip->id, "ship_Cruiser_2") << "reopened on the list's selection";
}

TEST_F(ShopPages, AdRemovalPaysTheAdGemsWithoutAnAdStillCountedAgainstTheDay) {
    // Set before the slot is enabled and tapped. With the flag on, the reward is paid within the
    // tap, so no frames are stepped in the loop below.
    Flag::Instance->SetFlag("raKey", 1);
    auto* slot = AdGems();
    auto* badge = Badge<UIBadgeRewardAds>();
    badge->sceneObject()->SetActive(true);
    EXPECT_EQ(badge->_tCount->text, "3");
    EXPECT_EQ(Tab(slot->_state), 0);
    EXPECT_EQ(slot->_tRemainCount->text, "3");
    for (int i = 1; i <= 3; ++i) {
        slot->OnButtonRewardAds();
        // The balance goes 15, 20, 25 as the day's count goes 1, 2, 3.
        EXPECT_EQ(Balance(CostType::CashPoint), 10 + 5 * i);
        EXPECT_EQ(user->_rewardAdsGemCount, i);
    }
    EXPECT_EQ(Tab(slot->_state), 1) << "today's ads are used up";
    EXPECT_FALSE(slot->_oRemainCount->activeSelf());
    slot->OnButtonRewardAds();
    EXPECT_EQ(Balance(CostType::CashPoint), 25) << "no fourth reward today";
    // The badge works out its count on enabling, so it is switched off and on to see the used-up
    // day.
    badge->sceneObject()->SetActive(false);
    badge->sceneObject()->SetActive(true);
    EXPECT_FALSE(badge->_oBadge->activeSelf()) << "the badge goes with the last ad";

    // The next day starts the count again.
    auto* front = engine::SceneObject::Create("Front")->AddComponent<Manager>();
    // Called by hand in place of a real change of day.
    front->OnDayPass(1);
    EXPECT_EQ(user->_rewardAdsGemCount, 0);
    // Reopened so that the slot reads the count again and returns from the used-up state.
    slot->sceneObject()->SetActive(false);
    slot->sceneObject()->SetActive(true);
    EXPECT_EQ(Tab(slot->_state), 0);
    EXPECT_EQ(slot->_tRemainCount->text, "3");
}

TEST_F(ShopPages, AFailedAdPaysNothingAndAWatchedOneIsSavedAtOnce) {
    auto* slot = AdGems();
    // No ad is loaded: the ad answers false after its wait.
    slot->OnButtonRewardAds();
    // Waits until the pending reward action is gone, but for at most 180 frames, so an ad that
    // never answers cannot hang the test.
    for (int i = 0; i < 60 * 3 && RewardAdHandler::rewardAction; ++i) h.Step();
    // Gives a late payment another second to show up before the balance is checked.
    StepSeconds(1);
    EXPECT_EQ(Balance(CostType::CashPoint), 10);
    EXPECT_EQ(user->_rewardAdsGemCount, 0);
    EXPECT_EQ(Tab(slot->_state), 0);

    // The editor grants every ad at once.
    RewardAdHandler::isEditor = true;
    slot->OnButtonRewardAds();
    // One reward of 5 on top of 10, paid without a frame being stepped, and one of the day's three
    // ads is gone.
    EXPECT_EQ(Balance(CostType::CashPoint), 15);
    EXPECT_EQ(user->_rewardAdsGemCount, 1);
    EXPECT_EQ(slot->_tRemainCount->text, "2");
    EXPECT_TRUE(slot->_effPurchase->activeSelf());
}

TEST_F(ShopPages, ThePackageBadgeCountsEachPackageOnceAndAllModulesOnce) {
    Module(ModuleType::Energy, 2, Point(1, 1));
    Module(ModuleType::Energy, 3, Point(1, 1));
    // Given straight to the player, without the page or a payment. It is the only design in the
    // cases below that counts as owned.
    user->BuyShip("ship_Fighter_2");
    // A package adds one when at least one of its designs is missing, and the whole module list
    // adds one at most. The fourth case gives 3: one for each of the two packages and one for the
    // modules.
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
        // A new badge for each case, because it is filled in while still inactive.
        auto* badge = Badge<UIBadgePackage>();
        for (const auto& p : c.packages) badge->_packages.push_back({p});
        badge->_modules._itemIds = c.modules;
        badge->sceneObject()->SetActive(true);
        EXPECT_EQ(badge->Count(), c.count);
        EXPECT_EQ(badge->_oBadge->activeSelf(), c.count > 0);
        // With nothing to count the badge is hidden, so its text is not checked.
        if (c.count > 0) {
            EXPECT_EQ(badge->_tCount->text, std::to_string(c.count));
        }
    }

    auto* card = engine::SceneObject::Create("card");
    card->SetActive(false);
    auto* pack = card->AddComponent<UIShopPackageSlot>();
    // The Fighter is owned and Cruiser 3 is priced as unavailable, so the third entry is the first
    // that can still be bought.
    pack->_itemIds = {"ship_Fighter_2", "ship_Cruiser_3", "ship_Cruiser_2"};
    card->SetActive(true);
    EXPECT_EQ(pack->FirstMissing(), "ship_Cruiser_2") << "owned and unsold designs are skipped";
    // The card sells nothing itself. It makes the missing design the ship list's kept selection
    // and sets the shop's tab to 0.
    pack->OnButtonShow();
    EXPECT_EQ(MenuPurchaseShipList::_selectedShipId, "ship_Cruiser_2");
    EXPECT_EQ(MenuShopTab::_State, 0);
}

TEST_F(ShopPages, AdRemovalShowsOwnedOnceItsFlagIsSet) {
    // The flag's value is also the expected index: 0 for not owned, 1 for owned.
    for (int flag : {0, 1}) {
        Flag::Instance->SetFlag("raKey", flag);
        // Built anew for each value, so the display is enabled with the flag already set.
        auto* root = engine::SceneObject::Create("remove");
        root->SetActive(false);
        auto* display = root->AddComponent<UIRemoveAds>();
        display->_state.objList = {Child(root, "NotOwned"), Child(root, "Owned")};
        root->SetActive(true);
        EXPECT_EQ(Tab(display->_state), flag);
    }
}

}  // namespace
