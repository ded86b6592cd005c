// The module editor's module list on hand-made module rows: the order (owned
// first, then kind and id), the kind filters, a class that nothing fits,
// buying (exactly the balance, one gem short, a price the hangar cannot take,
// a module already owned), what a bought cell looks like, the energy texts and
// colours, and the module details with and without a remove button.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../GameFixture.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/Wallet.h"
#include "framework/ui/IMenuService.h"
#include "game/screens/frontend/DragItem.h"
#include "game/screens/frontend/GameServiceManager.h"
#include "game/screens/frontend/ModalModule.h"
#include "game/screens/frontend/ModalModuleList.h"
#include "game/screens/frontend/UIModuleModelSlot.h"
#include "game/screens/frontend/UIShipCamapatibleModuleList.h"

namespace {

using namespace QXPackage;
using namespace QXPackage::Vorlane;

class CreditDialogs : public IMenuService {
public:
    std::vector<CostType> opened;
    std::vector<engine::SceneObject*> MenuPanelObjects() override { return {}; }
    void OpenCreditShopModal(CostType lack, std::function<void()>, std::function<void()>) override {
        opened.push_back(lack);
    }
};

// The analytics events written so far, one per line.
std::vector<std::string> AnalyticsEvents() {
    std::vector<std::string> lines;
    // Read afresh on each call. A log that does not exist yet gives an empty list, since the first
    // getline fails, so a test can check for no events before anything was written.
    std::ifstream in(engine::Analytics::LogPath());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Keeps the order of the rows, so that a comparison of ids checks the sorting as well as the
// content.
std::vector<std::string> Ids(const std::vector<std::shared_ptr<ModuleModel>>& rows) {
    std::vector<std::string> out;
    for (auto& r : rows) out.push_back(r->id);
    return out;
}

class ModuleCatalogue : public gametest::GameFixture {
protected:
    ModuleCatalogue() { withController = false; }

    void SetUp() override {
        GameFixture::SetUp();
        // The wallet works on the user that the base SetUp makes, so it can be created no earlier
        // than here.
        Wallet::Instance = std::make_shared<Wallet>(user);
        IMenuService::SetCurrent(&dialogs);
        // Purchases report to the analytics service once it has started.
        GameServiceManager::StartAnalytics();
        engine::Analytics::WaitForChecks();
        engine::Application::SetScreen(1280, 720, 96);
        auto* root = engine::SceneObject::Create("Canvas");
        auto* canvas = root->AddComponent<engine::Canvas>();
        canvas->referenceResolution = {0, 0};
        root->AddComponent<engine::RectTransform>();
        canvasRoot = root;
        // The ship whose lists the tests open; a row limited to other ship types must not appear
        // for it.
        patrol = Ship(ShipType::Patrol, 1, 10, 2, 1);
    }
    void TearDown() override {
        // The service pointer refers to a member of this fixture and must be gone before the
        // fixture is destroyed. The wallet goes before the base class clears its own state, since
        // it was built on top of it.
        IMenuService::SetCurrent(nullptr);
        Wallet::Instance.reset();
        GameFixture::TearDown();
    }

    std::shared_ptr<ModuleModel> Row(ModuleType type, int no, Cost cost, float energy = 0,
                                     std::vector<ShipType> fits = {}) {
        // The id is made of the kind and the number, such as md_Pow_1, so the two together must be
        // unique within a test. An empty fits list means that the module suits every ship, which
        // is why most tests leave it out.
        auto row = Module(type, no, Point(1, 1));
        row->_cost = cost;
        row->_contents._energySupply = energy;
        row->_unitType = std::move(fits);
        return row;
    }
    // Writes the ownership straight into the user's list, so no credit is spent and neither the
    // purchase event nor the analytics log hears of it.
    void Own(const std::string& id) { user->_modulePurchased.push_back(id); }

    engine::RectTransform* RectUnder(engine::Transform* parent, const std::string& name, glm::vec2 size) {
        auto* o = engine::SceneObject::Create(name, parent);
        auto* rt = o->AddComponent<engine::RectTransform>();
        // Both anchors sit on the same corner, so sizeDelta is the rectangle's real size whatever
        // its parent measures. The cell height checks depend on this.
        rt->anchorMin = rt->anchorMax = {0, 1};
        rt->pivot = {0, 1};
        rt->sizeDelta = size;
        return rt;
    }

    // The list over a 760x4000 view (every cell live) with a full cell template.
    UIShipCamapatibleModuleList* List() {
        // Ten rows at 350, the height of a cell still for sale, come to 3500, so the longest list
        // used here stays within the 4000 of the view and CellOf() can find its cells without
        // scrolling.
        auto* view = RectUnder(canvasRoot->transform(), "List", {760, 4000});
        auto* scroll = view->sceneObject()->AddComponent<engine::ScrollRect>();
        scroll->horizontal = false;
        auto* content = RectUnder(view->transform(), "Content", {760, 0});
        scroll->content = content;
        auto* cell = RectUnder(content->transform(), "Cell", {760, 200});
        auto* slot = cell->sceneObject()->AddComponent<UIModuleModelSlot>();
        // The drag component belongs to the template because a cell switches it on or off
        // according to ownership.
        cell->sceneObject()->AddComponent<DragItem>();
        slot->_icon =
            RectUnder(cell->transform(), "Icon", {160, 160})->sceneObject()->AddComponent<engine::Image>();
        slot->_tName =
            RectUnder(cell->transform(), "Name", {400, 40})->sceneObject()->AddComponent<engine::Text>();
        slot->_tPower =
            RectUnder(cell->transform(), "Power", {80, 40})->sceneObject()->AddComponent<engine::Text>();
        slot->_oPurchase = RectUnder(cell->transform(), "Buy", {200, 80})->sceneObject();
        slot->_tCost =
            RectUnder(cell->transform(), "Cost", {200, 40})->sceneObject()->AddComponent<engine::Text>();
        slot->_purchaseModeCanvas = cell->sceneObject()->AddComponent<engine::CanvasGroup>();
        // The template is a pattern and not a row, so it must not show up in the list itself.
        cell->sceneObject()->SetActive(false);
        auto* list = view->sceneObject()->AddComponent<UIShipCamapatibleModuleList>();
        // The scroll view and the template have to be in place before a test calls Init, which
        // builds the cells from them.
        list->_scroll._scrollRect = scroll;
        list->_scroll._cellTemplate = cell->sceneObject();
        return list;
    }

    // The live cell showing the module row.
    UIModuleModelSlot* CellOf(UIShipCamapatibleModuleList* list, const std::string& id) {
        // The cache may hold cells that are out of use and still carry an old row, so the active
        // flag is checked along with the id. The result is null when no live cell shows the row.
        // After a redraw the row may sit in another cell, so callers look it up again.
        for (auto& c : list->_scroll.cellCache())
            if (auto* slot = dynamic_cast<UIModuleModelSlot*>(c._cell))
                if (slot->_model && slot->_model->id == id && slot->sceneObject()->activeSelf()) return slot;
        return nullptr;
    }

    // Handed to the menu service by address, so it lives as long as the fixture and TearDown
    // withdraws it.
    CreditDialogs dialogs;
    engine::SceneObject* canvasRoot = nullptr;
    std::shared_ptr<ShipModel> patrol;
};

TEST_F(ModuleCatalogue, AClassThatNothingFitsShowsAnEmptyListUnderEveryFilter) {
    // One row fits cruisers and the other wardens, so neither is left for the patrol ship.
    Row(ModuleType::Pow, 1, Cost(CostType::Point, 10), 0, {ShipType::Cruiser});
    Row(ModuleType::Energy, 1, Cost::Free, 2, {ShipType::Warden});
    auto* list = List();
    list->Init(patrol);
    // Filter 0 shows all kinds, 1 to 6 select some, and 7 is not a filter, so it must keep the
    // empty list built before it.
    for (int filter = 0; filter <= 7; ++filter) {
        list->OnButtonFilter(filter);
        EXPECT_TRUE(list->_list.empty()) << filter;
        EXPECT_EQ(list->GetItemCount(), 0) << filter;
    }
}

TEST_F(ModuleCatalogue, OwnedModulesComeFirstThenByKindOrderAndId) {
    Row(ModuleType::Pow, 2, Cost(CostType::Point, 10));
    Row(ModuleType::Move, 1, Cost(CostType::Point, 10));
    Row(ModuleType::Energy, 2, Cost(CostType::Point, 10), 4);
    Row(ModuleType::Pow, 1, Cost(CostType::Point, 10));
    Row(ModuleType::Hp, 1, Cost(CostType::Point, 10));
    Row(ModuleType::Shipyard, 1, Cost(CostType::Point, 10));
    Row(ModuleType::Def, 1, Cost(CostType::Point, 10));
    // Marked as owned in the reverse of the expected order, which shows that the list follows the
    // kind and not the time of purchase. Owning Pow 2 also puts it ahead of Pow 1, although its
    // number is higher.
    Own("md_Move_1");
    Own("md_Pow_2");
    auto* list = List();
    list->Init(patrol);
    // The two owned modules lead, in kind order. The rest start again from the first kind, so
    // md_Pow_1 stands well apart from md_Pow_2.
    EXPECT_EQ(Ids(list->_list), (std::vector<std::string>{"md_Pow_2", "md_Move_1", "md_Energy_2", "md_Pow_1",
                                                          "md_Hp_1", "md_Def_1", "md_Shipyard_1"}));
}

TEST_F(ModuleCatalogue, EachFilterKeepsItsKindsAndAnUnknownFilterKeepsTheLastList) {
    Row(ModuleType::Pow, 1, Cost::Free);
    Row(ModuleType::Def, 1, Cost::Free);
    Row(ModuleType::DefL, 1, Cost::Free);
    Row(ModuleType::DefM, 1, Cost(CostType::CashPoint, 5));
    Row(ModuleType::DefP, 1, Cost::Free);
    Row(ModuleType::Def, 2, Cost(CostType::Point, 5));
    Row(ModuleType::Hp, 1, Cost::Free);
    Row(ModuleType::Move, 1, Cost::Free);
    Row(ModuleType::Energy, 1, Cost::Free, 2);
    Row(ModuleType::Shipyard, 1, Cost::Free);
    // Eight of the ten rows are owned. DefM 1 and Def 2 are left out, so that the defence filter
    // has both groups to sort.
    for (const char* id : {"md_Pow_1", "md_Def_1", "md_DefL_1", "md_DefP_1", "md_Hp_1", "md_Move_1",
                           "md_Energy_1", "md_Shipyard_1"})
        Own(id);
    auto* list = List();
    list->Init(patrol);
    struct Case {
        int filter;
        std::vector<std::string> ids;
    } cases[] = {
        {1, {"md_Pow_1"}},
        // Owned before not owned; each group by kind order (Def before the three others) and id.
        {2, {"md_Def_1", "md_DefL_1", "md_DefP_1", "md_Def_2", "md_DefM_1"}},
        {3, {"md_Hp_1"}},
        {4, {"md_Move_1"}},
        {5, {"md_Energy_1"}},
        {6, {"md_Shipyard_1"}},
        {7, {"md_Shipyard_1"}},  // no such filter: the list built last stays
    };
    // The cases run in this order on one list, and the last depends on it: filter 7 has to find
    // the result of filter 6 still in place.
    for (const Case& c : cases) {
        list->OnButtonFilter(c.filter);
        EXPECT_EQ(Ids(list->_list), c.ids) << c.filter;
    }
    list->OnButtonFilter(0);
    // Filter 0 brings back all ten rows, owned or not.
    EXPECT_EQ(list->_list.size(), 10u);
}

TEST_F(ModuleCatalogue, BuyingForExactlyTheBalanceLeavesZeroAndTheCellStaysWhereItWas) {
    Row(ModuleType::Pow, 1, Cost(CostType::CashPoint, 30));
    Row(ModuleType::Hp, 1, Cost::Free);
    Own("md_Hp_1");
    // The balance equals the price, the edge at which a purchase is still allowed.
    Wallet::Instance->AddCredit(CostType::CashPoint, 30);
    int purchases = 0;
    // The listener counts into a local variable, so it is removed from the static event at the end
    // of the test.
    GameState::_OnNewModulePurchased += QXListener<>(this, [&] { ++purchases; });
    auto* list = List();
    list->Init(patrol);
    // Hp is owned and therefore comes first, although Pow precedes it in kind order. This sets up
    // the check that a purchase does not move the row at once.
    ASSERT_EQ(Ids(list->_list), (std::vector<std::string>{"md_Hp_1", "md_Pow_1"}));
    UIModuleModelSlot* cell = CellOf(list, "md_Pow_1");
    ASSERT_NE(cell, nullptr);
    // Index 1 is md_Pow_1. A module for sale needs a taller cell, 350 against 200 for an owned
    // one, so the size depends on the row and not just on the template.
    EXPECT_EQ(list->GetCellSize(1), glm::vec2(760, 350));
    EXPECT_EQ(cell->GetComponent<engine::RectTransform>()->sizeDelta.y, 350);
    EXPECT_TRUE(cell->_oPurchase->activeSelf());
    EXPECT_FALSE(cell->GetComponent<DragItem>()->enabled()) << "a module not owned cannot be dragged";
    EXPECT_FLOAT_EQ(cell->_purchaseModeCanvas->alpha, 0.25f);

    h.log.Clear();
    // One press has to do all of it: take the 30 gems, record the module, raise the event once,
    // and write the log line and the analytics line.
    cell->OnButtonPurchase();
    EXPECT_EQ(Wallet::Instance->GetCredit(CostType::CashPoint), 0);
    EXPECT_TRUE(user->IsPurchasedModule("md_Pow_1"));
    EXPECT_EQ(purchases, 1);
    EXPECT_TRUE(h.log.Contains("module purchase"));
    EXPECT_EQ(AnalyticsEvents(), std::vector<std::string>{"product_md_Pow_1"});
    EXPECT_TRUE(dialogs.opened.empty());

    // The redraw: owned height, no price, draggable; the order waits for the next filter change.
    EXPECT_EQ(Ids(list->_list), (std::vector<std::string>{"md_Hp_1", "md_Pow_1"}));
    // Looked up again, since the redraw after the purchase may have given the row another cell.
    cell = CellOf(list, "md_Pow_1");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(list->GetCellSize(1), glm::vec2(760, 200));
    EXPECT_EQ(cell->GetComponent<engine::RectTransform>()->sizeDelta.y, 200);
    EXPECT_FALSE(cell->_oPurchase->activeSelf());
    EXPECT_TRUE(cell->GetComponent<DragItem>()->enabled());
    EXPECT_FLOAT_EQ(cell->_purchaseModeCanvas->alpha, 1.0f);
    // The list is sorted when it is built, so the test leaves filter 0 and returns to it. Both
    // modules are owned by then, and the kind order puts Pow ahead of Hp.
    list->OnButtonFilter(1);
    list->OnButtonFilter(0);
    EXPECT_EQ(Ids(list->_list), (std::vector<std::string>{"md_Pow_1", "md_Hp_1"}))
        << "kind order once rebuilt";
    GameState::_OnNewModulePurchased.RemoveAllListener();
}

TEST_F(ModuleCatalogue, OneGemShortOpensTheNotEnoughCreditDialogAndBuysNothing) {
    Row(ModuleType::Pow, 1, Cost(CostType::CashPoint, 30));
    // 29 against a price of 30, the smallest shortage there can be.
    Wallet::Instance->AddCredit(CostType::CashPoint, 29);
    auto* list = List();
    list->Init(patrol);
    CellOf(list, "md_Pow_1")->OnButtonPurchase();
    // The dialog is told which currency is short. The purchase stops there, with the balance, the
    // user's modules and the analytics log untouched.
    EXPECT_EQ(dialogs.opened, std::vector<CostType>{CostType::CashPoint});
    EXPECT_EQ(Wallet::Instance->GetCredit(CostType::CashPoint), 29);
    EXPECT_FALSE(user->IsPurchasedModule("md_Pow_1"));
    EXPECT_TRUE(AnalyticsEvents().empty());
}

TEST_F(ModuleCatalogue, OnlyCoinsGemsMileageOrFreeBuyAModule) {
    // Each currency starts at 100 and pays for a single module at 10, so the 90 checked at the end
    // shows one charge and no more; the free module takes nothing.
    Wallet::Instance->AddCredit(CostType::Point, 100);
    Wallet::Instance->AddCredit(CostType::CashPoint, 100);
    Wallet::Instance->AddCredit(CostType::Mileage, 100);
    struct Case {
        Cost cost;
        bool sold;
    } cases[] = {
        {Cost(CostType::Point, 10), true},        {Cost(CostType::CashPoint, 10), true},
        {Cost(CostType::Mileage, 10), true},      {Cost::Free, true},
        {Cost(CostType::NotAvailable, 0), false}, {Cost(CostType::RewardAd, 1), false},
        {Cost(CostType::Point2, 10), false},      {Cost(CostType::RealCash, 1), false},
    };
    int no = 1;
    // The rows are numbered 1 to 8 in the order of the cases, so the loop below can find the row
    // of each case by counting again from 1.
    for (const Case& c : cases) Row(ModuleType::Pow, no++, c.cost);
    auto* list = List();
    list->Init(patrol);
    no = 1;
    for (const Case& c : cases) {
        std::string id = ModuleModel::MakeId(ModuleType::Pow, no++);
        UIModuleModelSlot* cell = CellOf(list, id);
        ASSERT_NE(cell, nullptr) << id;
        EXPECT_EQ(cell->_oPurchase->activeSelf(), c.sold) << id;
        // Pressed even where the button is hidden, because the handler itself must refuse such a
        // price and not rely on the button being out of reach.
        cell->OnButtonPurchase();
        EXPECT_EQ(user->IsPurchasedModule(id), c.sold) << id;
    }
    EXPECT_EQ(Wallet::Instance->GetCredit(CostType::Point), 90);
    EXPECT_EQ(Wallet::Instance->GetCredit(CostType::CashPoint), 90);
    EXPECT_EQ(Wallet::Instance->GetCredit(CostType::Mileage), 90);
    // A price that cannot be paid here is not a shortage of credit, so the dialog stays closed for
    // the four refused rows.
    EXPECT_TRUE(dialogs.opened.empty());
    EXPECT_EQ(AnalyticsEvents(), (std::vector<std::string>{"product_md_Pow_1", "product_md_Pow_2",
                                                           "product_md_Pow_3", "product_md_Pow_4"}))
        << "one event per module sold, none for the others";
}

TEST_F(ModuleCatalogue, AnOwnedModuleIsNotBoughtAgain) {
    Row(ModuleType::Pow, 1, Cost(CostType::Point, 10));
    Own("md_Pow_1");
    // More than the price, so the refusal below cannot come from a lack of credit.
    Wallet::Instance->AddCredit(CostType::Point, 50);
    auto* list = List();
    list->Init(patrol);
    UIModuleModelSlot* cell = CellOf(list, "md_Pow_1");
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->_oPurchase->activeSelf());
    // The button is hidden, so the handler is called directly. It must neither charge again nor
    // add the id a second time, hence the count of exactly 1.
    cell->OnButtonPurchase();
    EXPECT_EQ(Wallet::Instance->GetCredit(CostType::Point), 50);
    EXPECT_EQ(std::count(user->_modulePurchased.begin(), user->_modulePurchased.end(), "md_Pow_1"), 1);
    EXPECT_TRUE(AnalyticsEvents().empty());
}

TEST_F(ModuleCatalogue, TheEnergyTextAndColourTellSuppliersFromConsumers) {
    const engine::Color supplier(0.5f, 0.7f, 1, 1), other(1, 0.1f, 0.3f, 1);
    struct Case {
        float energy;
        const char* text;
        engine::Color colour;
    } cases[] = {{0, "0", other}, {2, "+2", supplier}, {-3, "-3", other}, {0.4f, "0", supplier}};
    int no = 1;
    // The rows are owned, and their numbers follow the cases, so each cell can be found by its id
    // below.
    for (const Case& c : cases) Own(Row(ModuleType::Energy, no++, Cost::Free, c.energy)->id);
    auto* list = List();
    list->Init(patrol);
    no = 1;
    for (const Case& c : cases) {
        UIModuleModelSlot* cell = CellOf(list, ModuleModel::MakeId(ModuleType::Energy, no++));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->_tPower->text, c.text) << c.energy;
        EXPECT_EQ(cell->_tPower->color, c.colour) << c.energy;
    }
}

// Builds on the catalogue fixture for its rows, ownership helper and canvas, and adds the dialogs
// that describe modules.
class ModuleDetails : public ModuleCatalogue {
protected:
    // A modal built in code (outside the menu service); the test calls Init itself.
    ModalModule* Modal() {
        auto* o = engine::SceneObject::Create("ModalModule", canvasRoot->transform());
        // Inactive until all texts and objects are set, so that nothing the dialog does on
        // activation meets an empty field.
        o->SetActive(false);
        auto* m = o->AddComponent<ModalModule>();
        auto text = [&](const char* name) {
            return engine::SceneObject::Create(name, o->transform())->AddComponent<engine::Text>();
        };
        m->_tName = text("Name");
        m->_tDesc = text("Desc");
        m->_oRemove = engine::SceneObject::Create("Remove", o->transform());
        m->_oEnergyUse = engine::SceneObject::Create("Energy", o->transform());
        // These three fields wrap a text component instead of being one, so the component goes
        // into _text and the tests read the result through Text().
        m->_tEnergyUse._text = text("EnergyText");
        m->_oAddesCost = engine::SceneObject::Create("Cost", o->transform());
        m->_tAddedProdPoints._text = text("Star");
        m->_tAddedGas._text = text("Gas");
        o->SetActive(true);
        return m;
    }
};

TEST_F(ModuleDetails, TheEnergyUseAndAddedCostsShowOnlyWhenThereAreAny) {
    struct Case {
        float energy, star, gas;
        bool energyShown;
        std::string energyText;
        bool costShown;
        // Energy use appears for negative values alone, with the number after the icon: -3 gives a
        // minus sign, the icon and 3. The cost block appears when either cost is above zero, and
        // the one that is zero has an empty text, as with 0 star and 1.5 gas.
        std::string starText, gasText;
    } cases[] = {
        {-3, 2, 0, true, "-<sprite name=power>3", true, "+<sprite name=star>2", ""},
        {-1, 0, 1.5f, true, "-<sprite name=power>1", true, "", "+<sprite name=gas>1.5"},
        {2, 0, 0, false, "", false, "", ""},
        {0, 0, 0, false, "", false, "", ""},
    };
    int no = 1;
    for (const Case& c : cases) {
        auto row = Row(ModuleType::Energy, no++, Cost::Free, c.energy);
        row->_contents._addedProdCost = c.star;
        row->_contents._addedGasCost = c.gas;
        // A new dialog for each case, so the empty energy text expected for a supplier cannot be
        // mixed up with what an earlier row left behind.
        auto* m = Modal();
        m->Init(row, nullptr);
        EXPECT_EQ(m->_oEnergyUse->activeSelf(), c.energyShown) << c.energy;
        EXPECT_EQ(m->_tEnergyUse.Text(), c.energyText) << c.energy;
        EXPECT_EQ(m->_oAddesCost->activeSelf(), c.costShown) << c.energy;
        // With the cost block hidden its texts are not seen, so they are not compared.
        if (c.costShown) {
            EXPECT_EQ(m->_tAddedProdPoints.Text(), c.starText) << c.energy;
            EXPECT_EQ(m->_tAddedGas.Text(), c.gasText) << c.energy;
        }
        EXPECT_EQ(m->_tName->text, row->id) << "the name's key, as the rules' tests read it";
    }
}

TEST_F(ModuleDetails, TheRemoveButtonFollowsTheCallbackWhichHearsBackAndRemove) {
    auto row = Row(ModuleType::Pow, 1, Cost::Free);
    auto* m = Modal();
    // Without a callback nobody could act on a removal, so the button is hidden.
    m->Init(row, nullptr);
    EXPECT_FALSE(m->_oRemove->activeSelf());
    m->OnBackEvent();  // no callback: nothing to tell

    std::vector<int> heard;
    // Each answer gets its own dialog, and both callbacks write to the same list, so the order of
    // the answers is checked too: remove reports -1 and back reports 0.
    m = Modal();
    m->Init(row, [&](int r) { heard.push_back(r); });
    EXPECT_TRUE(m->_oRemove->activeSelf());
    m->OnButtonRemove();
    m = Modal();
    m->Init(row, [&](int r) { heard.push_back(r); });
    m->OnBackEvent();
    EXPECT_EQ(heard, (std::vector<int>{-1, 0}));
}

TEST_F(ModuleDetails, TheBundleShowsOneTabPerModuleWithItsOwnedMark) {
    Row(ModuleType::Pow, 1, Cost::Free);
    Row(ModuleType::Hp, 1, Cost(CostType::Point, 10));
    // One of the two modules is owned, so the marks must differ between the tabs.
    Own("md_Pow_1");
    auto* o = engine::SceneObject::Create("ModalModuleList", canvasRoot->transform());
    auto* m = o->AddComponent<ModalModuleList>();
    m->_tName = engine::SceneObject::Create("Name", o->transform())->AddComponent<engine::Text>();
    m->_oDevelopped = engine::SceneObject::Create("Owned", o->transform());
    // Three tabs for two modules, which leaves one over that must be hidden. The buttons, icons
    // and marks are matched by index, so one pass of the loop adds to all three lists.
    for (int i = 0; i < 3; ++i) {
        auto* btn = engine::SceneObject::Create("Tab" + std::to_string(i), o->transform());
        m->_tabBtns.emplace_back(btn);
        m->_tabIcons.emplace_back(btn->AddComponent<engine::Image>());
        m->_oDeveloppedList.emplace_back(engine::SceneObject::Create("Mark", btn->transform()));
    }
    // Opens on the first module. The marks on the tabs are set for both modules at once, while the
    // name and the large owned mark belong to the selected one.
    m->Init({"md_Pow_1", "md_Hp_1"});
    EXPECT_TRUE(m->_tabBtns[0]->activeSelf());
    EXPECT_TRUE(m->_tabBtns[1]->activeSelf());
    EXPECT_FALSE(m->_tabBtns[2]->activeSelf());
    EXPECT_TRUE(m->_oDeveloppedList[0]->activeSelf());
    EXPECT_FALSE(m->_oDeveloppedList[1]->activeSelf());
    EXPECT_EQ(m->_tName->text, "md_Pow_1");
    EXPECT_TRUE(m->_oDevelopped->activeSelf());
    // Selecting the second tab changes the name and turns the large mark off, since md_Hp_1 is not
    // owned.
    m->OnButtonTabSelect(1);
    EXPECT_EQ(m->_tName->text, "md_Hp_1");
    EXPECT_FALSE(m->_oDevelopped->activeSelf());
}

}  // namespace
