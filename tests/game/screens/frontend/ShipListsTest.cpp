// The design lists beside the hangar's own on hand-made rows and the shipped
// templates: the list of designs for sale (its own kept selection, owned and
// assigned marks, grey cells for designs not owned, filters down to an empty
// list), the sale cell that does not redraw on a purchase, the plain embedded
// owned list, and the designs-behind-tabs modal.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../GameFixture.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/data/GameState.h"
#include "game/data/UnitData.h"
#include "game/screens/frontend/MenuOwendShipList.h"
#include "game/screens/frontend/MenuPurchaseShipList.h"
#include "game/screens/frontend/ModalUnitInfoList.h"
#include "game/screens/frontend/UIShipOwnedList.h"
#include "game/screens/frontend/UIShipSlotPurchase.h"

namespace {

using namespace QXPackage;
using namespace QXPackage::Vorlane;

// The list selections are static and outlive each list, so SetUp and TearDown both clear them;
// otherwise one test's last choice would be the next test's starting selection. The player ends up
// owning two of the four designs, which gives the sale list rows of both kinds.
class ShipLists : public gametest::GameFixture {
protected:
    // Set in the constructor because it runs before SetUp, so the base's SetUp already finds the
    // flag false.
    ShipLists() { withController = false; }

    void SetUp() override {
        GameFixture::SetUp();
        MenuPurchaseShipList::_selectedShipId.clear();
        MenuOwendShipList::_selectedShipId.clear();
        engine::Application::SetScreen(1280, 720, 96);
        canvasRoot = engine::SceneObject::Create("Canvas");
        canvasRoot->AddComponent<engine::Canvas>()->referenceResolution = {0, 0};
        canvasRoot->AddComponent<engine::RectTransform>();
        // The tests recognise a grey cell by its icon having a material. Without one here, a
        // design not owned would look the same as an owned one.
        tuning->_matUIGrayscale = std::make_shared<engine::Material>();
        // For sale: a Fighter for coins, an Observer for gems, a Warden for coins; the free
        // Patrol is everyone's from the start and is not listed.
        Sale(Ship(ShipType::Fighter, 2, 10, 3, 1), Cost(CostType::Point, 100));
        Sale(Ship(ShipType::Observer, 1, 6, 1, 1), Cost(CostType::CashPoint, 5));
        Sale(Ship(ShipType::Warden, 2, 40, 5, 4), Cost(CostType::Point, 50));
        Sale(Ship(ShipType::Patrol, 1, 12, 2, 2), Cost::Free);
        // Runs once all four rows are in, before the purchases below name designs by id.
        Sort<ShipModel>();
        user->BuyShip("ship_Patrol_1");
        // The Warden is both owned and for sale, so it is the row that shows the marks in the sale
        // list. The Patrol is owned but not for sale, and the Fighter and the Observer stay
        // unowned.
        user->BuyShip("ship_Warden_2");
        user->EquippedSpaceship("ship_Warden_2");
    }
    void TearDown() override {
        MenuPurchaseShipList::_selectedShipId.clear();
        MenuOwendShipList::_selectedShipId.clear();
        GameFixture::TearDown();
    }

    // Prices the row through the shared pointer that Ship returned, so the lists see the price on
    // the same object.
    static void Sale(const std::shared_ptr<ShipModel>& row, Cost price) { row->_purchaseCost = price; }

    template <class C>
    C* FromTemplate(const std::string& path) {
        auto* proto = engine::Resources::LoadTemplate(path);
        // A fatal assertion only works in a function returning void. This one records the failure,
        // the next line returns null, and the caller's own ASSERT_NE stops the test.
        EXPECT_NE(proto, nullptr) << path;
        if (!proto) return nullptr;
        auto* copy = engine::Instantiate(proto, canvasRoot->transform());
        // Cells are looked up right after this returns, so the copy gets two frames first.
        h.Step(2);
        return copy->GetComponent<C>();
    }

    template <class List>
    UIShipSlot* CellOf(List* list, const std::string& id) {
        // Looks through the scroll's cached cells rather than the id list, so it finds only
        // designs that have a cell. An inactive cell is passed over even when its id matches, and
        // null means no active cell shows the design.
        for (auto& c : list->_scroll.cellCache())
            if (auto* slot = dynamic_cast<UIShipSlot*>(c._cell))
                if (slot->shipId() == id && slot->sceneObject()->activeSelf()) return slot;
        return nullptr;
    }

    engine::SceneObject* canvasRoot = nullptr;
};

using Ids = std::vector<std::string>;

TEST_F(ShipLists, TheSaleListKeepsItsOwnSelectionAndMarksWhatIsOwnedAssignedOrNot) {
    std::vector<std::string> heard;
    QXListener<std::string> listen(&heard, [&](const std::string& id) { heard.push_back(id); });
    // Attached before the list exists, because opening the list already raises the first selection
    // and a later listener would miss it.
    MenuPurchaseShipList::_OnSelectedShipChange += listen;
    auto* list = FromTemplate<MenuPurchaseShipList>("Menu/MenuPurchaseShipList");
    ASSERT_NE(list, nullptr);
    // The Patrol costs Cost::Free and drops out, which leaves three of the four rows. The kept
    // selection is empty at this point, so the list falls back to index 0, the Fighter.
    EXPECT_EQ(list->_shipList, (Ids{"ship_Fighter_2", "ship_Observer_1", "ship_Warden_2"})) << "sorted by id";
    EXPECT_EQ(MenuPurchaseShipList::_selectedShipId, "ship_Fighter_2");
    EXPECT_EQ(heard, Ids{"ship_Fighter_2"}) << "the first enabling raises the selection once";
    EXPECT_EQ(list->_selectedIndex, 0);
    EXPECT_EQ(MenuOwendShipList::_selectedShipId, "") << "the hangar's selection is another";

    // In these rows grey is the opposite of owned, and only the Warden, equipped in SetUp, has the
    // second mark.
    struct Case {
        const char* id;
        bool owned, equipped, grey;
    } cases[] = {{"ship_Fighter_2", false, false, true},
                 {"ship_Observer_1", false, false, true},
                 {"ship_Warden_2", true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        UIShipSlot* cell = CellOf(list, c.id);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->_shipData != nullptr, c.owned) << "an owned design fills its cell from the record";
        EXPECT_EQ(cell->_oPurchased->activeSelf(), c.owned);
        EXPECT_EQ(cell->_oEquipped->activeSelf(), c.equipped);
        // Grey shows in two places, a material on the icon and a half-grey background, and both
        // must agree with ownership.
        EXPECT_EQ(cell->_icon->material != nullptr, c.grey);
        EXPECT_EQ(cell->_iconBg->color, c.grey ? engine::Color(0.5f, 0.5f, 0.5f, 1) : engine::Color::White());
    }

    // Buying redraws the listening cells: the Observer turns owned and white.
    user->BuyShip("ship_Observer_1");
    // No frame is stepped after the purchase, so the cell has to redraw within the BuyShip call
    // itself.
    UIShipSlot* observer = CellOf(list, "ship_Observer_1");
    EXPECT_TRUE(observer->_oPurchased->activeSelf());
    EXPECT_EQ(observer->_icon->material, nullptr);

    // A tap selects, also the selected cell again, and tells the callback.
    heard.clear();
    Ids called;
    // The record of events was cleared just before, so the event and the callback are counted from
    // the same point and can be compared whole below.
    list->Init([&](const std::string& id) { called.push_back(id); });
    observer->OnButtonSelect();
    observer->OnButtonSelect();
    EXPECT_EQ(list->_selectedIndex, 1);
    EXPECT_EQ(list->_selectedShipID(), "ship_Observer_1");
    EXPECT_EQ(heard, (Ids{"ship_Observer_1", "ship_Observer_1"}));
    EXPECT_EQ(called, heard);
    // The selection marker is moved onto the tapped cell, so the two positions must be equal.
    EXPECT_EQ(list->_aSelect->anchoredPosition,
              observer->GetComponent<engine::RectTransform>()->anchoredPosition);
    EXPECT_FALSE(h.log.HasErrors()) << "a design not owned is no fault";
    // The event is static and the listener writes to a local vector, so it has to be removed
    // before that vector goes out of scope.
    MenuPurchaseShipList::_OnSelectedShipChange -= listen;
}

TEST_F(ShipLists, TheSaleListsFiltersTestTheRowsTypeAndAnEmptyListReadsNoId) {
    auto* list = FromTemplate<MenuPurchaseShipList>("Menu/MenuPurchaseShipList");
    ASSERT_NE(list, nullptr);
    Ids heard;
    QXListener<std::string> listen(&heard, [&](const std::string& id) { heard.push_back(id); });
    // Attached after the list has opened, so the opening selection is not recorded and the first
    // entry comes from a filter.
    MenuPurchaseShipList::_OnSelectedShipChange += listen;

    list->OnButtonCategory(6);  // Wardens: the Fighter gives way
    // The kept selection was the Fighter, which this filter hides. The list therefore moves to its
    // first remaining row, the Warden, at index 0.
    EXPECT_EQ(list->_shipList, Ids{"ship_Warden_2"});
    EXPECT_EQ(MenuPurchaseShipList::_selectedShipId, "ship_Warden_2");
    EXPECT_EQ(list->_selectedIndex, 0);
    list->OnButtonCategory(6);
    EXPECT_EQ(heard, Ids{"ship_Warden_2"}) << "the active filter again does nothing";

    list->OnButtonCategory(2);  // Fighters: the row's type decides, owned or not
    EXPECT_EQ(list->_shipList, Ids{"ship_Fighter_2"});

    list->OnButtonCategory(9);  // no such filter: nothing passes
    EXPECT_TRUE(list->_shipList.empty());
    EXPECT_EQ(list->_selectedIndex, -1);
    // The list's own id is read through its index, so -1 gives an empty string. The static
    // _SelectedShipId() does not depend on the filter and still names a design.
    EXPECT_EQ(list->_selectedShipID(), "");
    EXPECT_EQ(MenuPurchaseShipList::_SelectedShipId(), "ship_Fighter_2") << "the first row for sale overall";
    EXPECT_EQ(heard.back(), "ship_Fighter_2");

    // Reopening on a filter that hides the kept selection keeps it, with no index.
    list->OnButtonCategory(1);
    // Written straight to the field because OnButtonCategory would also move the selection.
    // Switching the object off and on then exercises only the enabling path, with the Observer
    // still kept from filter 1.
    list->_filterType = 5;
    list->sceneObject()->SetActive(false);
    list->sceneObject()->SetActive(true);
    EXPECT_EQ(MenuPurchaseShipList::_selectedShipId, "ship_Observer_1");
    EXPECT_EQ(list->_selectedIndex, -1);
    EXPECT_EQ(list->_selectedShipID(), "");
    MenuPurchaseShipList::_OnSelectedShipChange -= listen;
}

// A hand-made cell: icon, background and both marks.
template <class Slot>
Slot* MakeCell(engine::Transform* parent, const std::string& name) {
    auto* o = engine::SceneObject::Create(name, parent);
    o->AddComponent<engine::RectTransform>();
    auto* slot = o->AddComponent<Slot>();
    // The background image sits on the cell's own object and the icon on a child, so each can be
    // coloured separately.
    slot->_iconBg = o->AddComponent<engine::Image>();
    slot->_icon = engine::SceneObject::Create("Icon", o->transform())->AddComponent<engine::Image>();
    slot->_oPurchased = engine::SceneObject::Create("Owned", o->transform());
    slot->_oEquipped = engine::SceneObject::Create("Equipped", o->transform());
    // Greying is an option of the cell. With it on, a white background after a purchase shows that
    // the cell really was redrawn.
    slot->_useNoOwnedShipGray = true;
    return slot;
}

TEST_F(ShipLists, OnlyTheListeningCellRedrawsWhenADesignIsBought) {
    auto row = ShipModel::GetShip("ship_Fighter_2");
    auto* listening = MakeCell<UIShipSlot>(canvasRoot->transform(), "Slot");
    auto* sale = MakeCell<UIShipSlotPurchase>(canvasRoot->transform(), "SaleSlot");
    // Both cells get the same row, the same index and no list, so their class is the only
    // difference between them.
    listening->Init(row, 0, nullptr);
    sale->Init(row, 0, nullptr);
    sale->OnButtonSelect();  // no list: nothing to tell
    EXPECT_FALSE(listening->_oPurchased->activeSelf());
    EXPECT_FALSE(sale->_oPurchased->activeSelf());
    user->BuyShip("ship_Fighter_2");
    EXPECT_TRUE(listening->_oPurchased->activeSelf());
    EXPECT_EQ(listening->_iconBg->color, engine::Color::White());
    EXPECT_FALSE(sale->_oPurchased->activeSelf()) << "the sale cell waits for its list";
    // Called by hand in place of the list. The cell looks up ownership at this moment, so the
    // earlier purchase now shows.
    sale->UpdateUI();
    EXPECT_TRUE(sale->_oPurchased->activeSelf());

    // A disabled cell stops listening.
    listening->sceneObject()->SetActive(false);
    // The mark is hidden by hand so that a redraw would give itself away: this cell's Fighter is
    // owned, so redrawing it after a purchase of another design would switch the mark back on.
    listening->_oPurchased->SetActive(false);
    user->BuyShip("ship_Observer_1");
    EXPECT_FALSE(listening->_oPurchased->activeSelf());
}

TEST_F(ShipLists, ThePlainOwnedListSelectsForItsCallbackOnly) {
    auto* view = engine::SceneObject::Create("List", canvasRoot->transform());
    auto* rt = view->AddComponent<engine::RectTransform>();
    // With both anchors and the pivot in one corner, the view has the fixed size set below instead
    // of stretching with its parent.
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 1};
    rt->sizeDelta = {300, 800};
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    auto* content =
        engine::SceneObject::Create("Content", view->transform())->AddComponent<engine::RectTransform>();
    content->anchorMin = content->anchorMax = content->pivot = {0, 1};
    scroll->content = content;
    auto* cell = MakeCell<UIShipSlot>(content->transform(), "Cell");
    // The template is only a source for copies, so it stays hidden itself.
    cell->sceneObject()->SetActive(false);
    // Switched off before the list is added, so the list is not enabled until its scroll,
    // template, marker and callback are in place.
    view->SetActive(false);
    auto* list = view->AddComponent<UIShipOwnedList>();
    list->_scroll._scrollRect = scroll;
    list->_scroll._cellTemplate = cell->sceneObject();
    list->_aSelect =
        engine::SceneObject::Create("Mark", content->transform())->AddComponent<engine::RectTransform>();
    Ids called;
    list->Init([&](const std::string& id) { called.push_back(id); });
    Ids shared;
    QXListener<std::string> listen(&shared, [&](const std::string& id) { shared.push_back(id); });
    MenuOwendShipList::_OnSelectedShipChange += listen;
    // The first enabling happens here with everything wired, and the two frames after it come
    // before any cell is looked up.
    view->SetActive(true);
    h.Step(2);

    // The free Patrol appears because this list goes by ownership, not price. The unowned Fighter
    // and Observer are absent.
    EXPECT_EQ(list->_shipList, (Ids{"ship_Patrol_1", "ship_Warden_2"}));
    EXPECT_EQ(list->_selectedShipID(), "ship_Patrol_1");
    UIShipSlot* warden = CellOf(list, "ship_Warden_2");
    ASSERT_NE(warden, nullptr);
    EXPECT_NE(warden->_shipData, nullptr) << "cells hold the owned records";
    warden->OnButtonSelect();
    EXPECT_EQ(list->_selectedIndex, 1);
    // Exactly one entry: the Patrol selected on opening was not reported to the callback, only the
    // tap was.
    EXPECT_EQ(called, Ids{"ship_Warden_2"});
    EXPECT_TRUE(shared.empty()) << "the hangar's shared selection is not touched";
    EXPECT_EQ(MenuOwendShipList::_selectedShipId, "");
    MenuOwendShipList::_OnSelectedShipChange -= listen;

    // Without designs the list is empty and reads no id.
    user->_spaceUnitAll.clear();
    // Switching off and on makes the list read the owned designs again, now that there are none.
    view->SetActive(false);
    view->SetActive(true);
    EXPECT_TRUE(list->_shipList.empty());
    EXPECT_EQ(list->_selectedShipID(), "");
}

TEST_F(ShipLists, TheTabsModalShowsOneTabPerDesignWithItsOwnedMark) {
    auto* modal = FromTemplate<ModalUnitInfoList>("Menu/ModalUnitInfoList");
    ASSERT_NE(modal, nullptr);
    // The Warden comes first although it sorts after the Observer by id, and the tabs keep the
    // order given.
    modal->Init({"ship_Warden_2", "ship_Observer_1"});
    // Fatal, because the checks below index up to button 3.
    ASSERT_EQ(modal->_btns.size(), 4u);
    EXPECT_TRUE(modal->_btns[0]->activeSelf());
    EXPECT_TRUE(modal->_btns[1]->activeSelf());
    EXPECT_FALSE(modal->_btns[2]->activeSelf());
    EXPECT_FALSE(modal->_btns[3]->activeSelf());
    EXPECT_TRUE(modal->_oDevelopped[0]->activeSelf()) << "the Warden is owned";
    EXPECT_FALSE(modal->_oDevelopped[1]->activeSelf());
    EXPECT_EQ(modal->_uiInfo->_shipId, "ship_Warden_2");
    EXPECT_NE(modal->_uiInfo->_data, nullptr) << "an owned design shows its record";

    modal->OnButtonTab(1);
    EXPECT_EQ(modal->_uiInfo->_shipId, "ship_Observer_1");
    EXPECT_EQ(modal->_uiInfo->_data, nullptr) << "one not owned shows its row";

    // A tab past the designs shows nothing new instead of reading past the list.
    modal->OnButtonTab(3);
    // Indexes start at 0, so with two designs only tabs 0 and 1 are valid. Tab 3 leaves the
    // Observer from the previous tap on show and writes the log line.
    EXPECT_EQ(modal->_uiInfo->_shipId, "ship_Observer_1");
    EXPECT_TRUE(h.log.Contains("no design at tab 3 of 2"));

    // Reopened with more designs than tabs: the tabs it has, no read past them.
    modal->Init({"ship_Patrol_1", "ship_Fighter_2", "ship_Warden_2", "ship_Observer_1", "ship_Fighter_2"});
    // Five ids meet four buttons, so all four are shown and the fifth design gets none.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(modal->_btns[size_t(i)]->activeSelf()) << i;
    EXPECT_EQ(modal->_uiInfo->_shipId, "ship_Patrol_1") << "a new set opens on its first design";

    // Dragging over the view spins the model with the axes swapped.
    engine::PointerEventData drag;
    drag.delta = {3, 7};
    modal->DragEvent("showcase", drag);
    // Horizontal movement turns the model about the vertical axis and vertical movement about the
    // horizontal one, so a drag of (3, 7) becomes a spin of (7, 3).
    EXPECT_EQ(modal->_spin->_spinVelocity, glm::vec2(7, 3));
}

}  // namespace
