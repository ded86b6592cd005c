// The module editor's drag and drop on a 4x3 grid built in code (100-pixel
// cells on a 1280x720 screen), driven by scripted touches through the event
// system: picking a module up from the list or the grid (the 100-pixel rule
// and its direction), fitting, half-covering, moving and removing, footprints
// that do not fit, drops away from the pointer, a state change during a drag;
// the grid's energy texts; cancel with and without confirmation, also after
// another design was edited; and a design id with no design or class row.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../GameFixture.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/FsmEntity.h"
#include "game/screens/frontend/DragItem.h"
#include "game/screens/frontend/DragItemManager.h"
#include "game/screens/frontend/DropItemModule.h"
#include "game/screens/frontend/DropItemModuleRemove.h"
#include "game/screens/frontend/MenuShipManageModule.h"
#include "game/screens/frontend/MenuShipModifyModule.h"
#include "game/screens/frontend/UIModuleDraggable.h"
#include "game/screens/frontend/UIModuleGrid.h"
#include "game/screens/frontend/UIModuleModelSlot.h"
#include "game/screens/frontend/UIModuleSlot.h"

namespace {

using namespace QXPackage;
using namespace QXPackage::Vorlane;

// Builds a screen by hand (the drag picture's manager, twelve grid cells, a removal area and one
// list cell) and plays touches on it to see what ends up in the design. A touch starts on a
// DragItem, the DragItemManager carries what it picked up, and the DropItemModule or
// DropItemModuleRemove at the lift changes the design's module list, which Modules() reads back.
// The derived fixtures put the energy view and the menu around the same design. The current design
// and the drag state are statics, so SetUp has to set them before a touch and TearDown has to let
// go of the design.
class ModuleEditor : public gametest::GameFixture {
protected:
    // Set in the constructor because gtest runs it before SetUp, so the base SetUp already finds
    // the flag.
    ModuleEditor() { withController = false; }

    void SetUp() override {
        GameFixture::SetUp();
        engine::Application::SetScreen(1280, 720, 96);
        canvas = engine::SceneObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>()->referenceResolution = {0, 0};
        canvas->AddComponent<engine::RectTransform>();
        // Both drag fields are static and outlive a test. A source or lock left by an earlier
        // gesture would change how the first touch here is taken.
        DragItem::_DragSource = nullptr;
        DragItem::_lockDragAndClick = false;

        // The 10 is the class cost: with the 2 that `one` adds below, a design carrying it costs
        // 12.
        ship = Ship(ShipType::Patrol, 1, 10, 2, 1);
        ship->_size = Point(4, 3);
        // The points are footprints, width then height, counted right and down from the module's
        // origin cell. `tall` at (2, 0) covers (2, 0) and (2, 1); `big` at (1, 0) covers columns 1
        // and 2 of rows 0 and 1.
        one = Module(ModuleType::Pow, 1, Point(1, 1));
        tall = Module(ModuleType::Hp, 1, Point(1, 2));
        big = Module(ModuleType::Energy, 1, Point(2, 2));
        one->_contents._addedProdCost = 2;
        design = std::make_shared<UnitData>(ShipType::Patrol, 1, 0);
        // The design is stored under its own ship id and made current by that same id, so a lookup
        // by id and the current pointer lead to one object.
        user->_spaceUnitAll[design->_shipID] = design;
        MenuShipManageModule::_CurrentShip = design->_shipID;
        MenuShipManageModule::_CurrentShipData = design;

        auto* layer = Rect(canvas->transform(), "DragLayer", {0, 0}, {1280, 720});
        manager = layer->sceneObject()->AddComponent<DragItemManager>();
        auto* anchor = Rect(layer->transform(), "Anchor", {0, 0}, {0, 0});
        manager->_anchor = anchor;
        manager->_aSize = Rect(anchor->transform(), "Size", {0, 0}, {100, 100});
        manager->_icon = manager->_aSize->sceneObject()->AddComponent<engine::Image>();
        // Keeps the drag picture out of the pointer's hit tests, so that a drop reaches the cell
        // or area at the pointer.
        manager->_icon->raycastTarget = false;
        manager->_unitSize = 100;
        // The anchor is the object shown and hidden as the picture. It starts hidden, so the tests
        // can read its active flag as "something is being carried".
        manager->_oItem = anchor->sceneObject();
        anchor->sceneObject()->SetActive(false);
        // Re-enabled so that it measures the canvas, as a menu's first opening would.
        layer->sceneObject()->SetActive(false);
        layer->sceneObject()->SetActive(true);

        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) {
                // Cells are numbered row by row from the top left: (1, 2) is 2 * 4 + 1 = 9. The
                // drag handle and the drop target of a cell must get the same number, and the name
                // built from it is how a test finds a cell.
                int i = y * 4 + x;
                auto* cell =
                    Rect(canvas->transform(), "Cell" + std::to_string(i), CellCorner(x, y), {100, 100});
                auto* o = cell->sceneObject();
                o->AddComponent<engine::Image>();
                o->AddComponent<UIModuleDraggable>()->_slotIndex = i;
                o->AddComponent<DropItemModule>()->_slotIndex = i;
                auto* drag = o->AddComponent<DragItem>();
                // The item type tells a drop what it receives: "module" is a record already
                // fitted, which is moved, while the list's "moduleModel" is a row from which a new
                // record is made.
                drag->_itemType = "module";
                drag->_dragDirection = DragItem::DragDirection::Both;
            }
        // Covers x 100 to 500 and y 20 to 100, well below the bottom row of cells, which ends at y
        // 300. A lift at (300, 60) is therefore on this area and on no cell.
        auto* bin = Rect(canvas->transform(), "Remove", {100, 20}, {400, 80});
        bin->sceneObject()->AddComponent<engine::Image>();
        bin->sceneObject()->AddComponent<DropItemModuleRemove>();

        // One list cell inside a vertical scroll view on the right.
        auto* view = Rect(canvas->transform(), "List", {700, 100}, {500, 600});
        view->sceneObject()->AddComponent<engine::Image>();
        scroll = view->sceneObject()->AddComponent<engine::ScrollRect>();
        scroll->horizontal = false;
        auto* content = Rect(view->transform(), "Content", {0, 0}, {500, 600});
        scroll->content = content;
        auto* cell = Rect(content->transform(), "Cell", {0, 300}, {500, 200});
        cell->sceneObject()->AddComponent<engine::Image>();
        listCell = cell->sceneObject()->AddComponent<UIModuleModelSlot>();
        listCell->_usePurchaseMode = false;
        auto* drag = cell->sceneObject()->AddComponent<DragItem>();
        drag->_itemType = "moduleModel";
        // Sideways movement picks up, which leaves vertical movement to the scroll view around the
        // cell.
        drag->_dragDirection = DragItem::DragDirection::Horizontal;
        cell->sceneObject()->SetActive(false);
        cell->sceneObject()->SetActive(true);  // the drag source finds its item and scroll view
    }
    // The static pointer would keep the design alive after the test and hand it to the next one.
    void TearDown() override {
        MenuShipManageModule::_CurrentShip.clear();
        MenuShipManageModule::_CurrentShipData.reset();
        GameFixture::TearDown();
    }

    // Anchors and pivot sit at the lower left, so `corner` is the offset from the parent's lower
    // left corner with y upwards, and nested offsets add up. The list cell at (0, 300) inside a
    // view at (700, 100) starts at (700, 400).
    engine::RectTransform* Rect(engine::Transform* parent, const std::string& name, glm::vec2 corner,
                                glm::vec2 size) {
        auto* rt = engine::SceneObject::Create(name, parent)->AddComponent<engine::RectTransform>();
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        rt->anchoredPosition = corner;
        rt->sizeDelta = size;
        return rt;
    }
    // Cell (x, y) of the grid, row 0 at the top.
    static glm::vec2 CellCorner(int x, int y) { return {100 + 100 * x, 500 - 100 * y}; }
    // Cell (1, 0) has its corner at (200, 500) and its centre at (250, 550). Gestures lift here,
    // so the target is clear of the borders with neighbouring cells.
    static glm::vec2 CellCentre(int x, int y) { return CellCorner(x, y) + glm::vec2(50, 50); }
    // Halfway across the list cell and on its lower edge: the cell spans x 700 to 1200 and y 400
    // to 600. A smaller y would start the touch outside it.
    static constexpr glm::vec2 kListCell{950, 400};

    // A touch that goes through the given points and lifts at the last.
    void Gesture(std::vector<glm::vec2> points) {
        // Needs at least one point. Each touch change is followed by a step so that the event
        // system handles it before the next one comes.
        h.TouchDown(points.front());
        h.Step();
        // Each leg is cut into five moves, as a real finger would report them. A pull of 150
        // pixels arrives at 30, 60, 90, 120 and 150, so it passes the 100-pixel rule at the fourth
        // move and not in one jump.
        for (size_t i = 1; i < points.size(); ++i) {
            glm::vec2 from = points[i - 1], to = points[i];
            for (int k = 1; k <= 5; ++k) {
                h.TouchMove(from + (to - from) * (float(k) / 5));
                h.Step();
            }
        }
        h.TouchUp(points.back());
        h.Step();
    }

    // Puts a module on the design without a drag, to prepare a test. It returns the last record of
    // the list, so it relies on EquipmentModule having appended one: give it a place where the
    // footprint fits.
    std::shared_ptr<ModuleData> Fit(const std::shared_ptr<ModuleModel>& row, int x, int y) {
        design->EquipmentModule(*row, x, y);
        return design->_moduleList.back();
    }

    // A module's id and origin cell, enough to compare a whole list in one expectation and to have
    // it cover the order as well.
    struct Fitted {
        std::string id;
        Point at;
        bool operator==(const Fitted&) const = default;
    };
    // Keeps the list's order. A fitted module is appended and a removed one closes the gap, so the
    // expected lists name the survivors first and the newcomer last.
    std::vector<Fitted> Modules() const {
        std::vector<Fitted> out;
        for (auto& m : design->_moduleList) out.push_back({m->_moduleID, m->_coordinates});
        return out;
    }

    engine::SceneObject* canvas = nullptr;
    DragItemManager* manager = nullptr;
    engine::ScrollRect* scroll = nullptr;
    UIModuleModelSlot* listCell = nullptr;
    std::shared_ptr<ShipModel> ship;
    std::shared_ptr<ModuleModel> one, tall, big;
    std::shared_ptr<UnitData> design;
};

// The first leg goes 150 pixels left to satisfy the pick-up rule in the list cell's direction; the
// second carries the module to the cell. Without the first leg the test would depend on the slope
// of the way to the grid.
TEST_F(ModuleEditor, ASidewaysPullFromTheListFitsTheModuleWhereItIsDropped) {
    listCell->Init(one, nullptr);
    h.log.Clear();
    Gesture({kListCell, kListCell + glm::vec2(-150, 0), CellCentre(1, 0)});
    EXPECT_EQ(Modules(), (std::vector<Fitted>{{"md_Pow_1", Point(1, 0)}}));
    EXPECT_EQ(design->_moduleList[0]->_unitID, "ship_Patrol_1");
    EXPECT_EQ(design->_starCost, 12) << "the class cost and the module's added cost";
    EXPECT_FALSE(manager->_oItem->activeSelf()) << "the picture goes when the drag ends";
    EXPECT_EQ(DragItem::_DragSource.get(), nullptr);
}

TEST_F(ModuleEditor, AVerticalSwipeFirstScrollsTheListForTheRestOfTheGesture) {
    listCell->Init(one, nullptr);
    // The first leg is longer than the pick-up distance but vertical, so the scroll view gets the
    // gesture. The second leg moves far sideways and must not win it back.
    Gesture({kListCell, kListCell + glm::vec2(0, 150), CellCentre(1, 0)});
    EXPECT_TRUE(design->_moduleList.empty()) << "the gesture was a scroll, even after moving sideways";
    EXPECT_FALSE(DragItem::_lockDragAndClick) << "cleared for the next gesture";
    // A short pull picks nothing up either: 100 pixels is not more than 100.
    Gesture({kListCell, kListCell + glm::vec2(-100, 0)});
    EXPECT_TRUE(design->_moduleList.empty());
}

TEST_F(ModuleEditor, FittingTakesOffWhateverTheFootprintCoversAndAFootprintMustFit) {
    // `tall` covers (2, 0) and (2, 1), `one` covers (0, 2). The drop at (1, 0) below needs columns
    // 1 and 2 of rows 0 and 1, which meets `tall` in both its cells and `one` in none.
    Fit(tall, 2, 0);
    Fit(one, 0, 2);
    listCell->Init(big, nullptr);
    // Its origin on the last column: two columns do not fit, nothing changes.
    Gesture({kListCell, kListCell + glm::vec2(-150, 0), CellCentre(3, 0)});
    EXPECT_EQ(Modules(), (std::vector<Fitted>{{"md_Hp_1", Point(2, 0)}, {"md_Pow_1", Point(0, 2)}}));
    // Half over the tall module: it goes entirely; the small one stays.
    Gesture({kListCell, kListCell + glm::vec2(-150, 0), CellCentre(1, 0)});
    EXPECT_EQ(Modules(), (std::vector<Fitted>{{"md_Pow_1", Point(0, 2)}, {"md_Energy_1", Point(1, 0)}}));
}

TEST_F(ModuleEditor, MovingAModuleKeepsItsRecordAndTakesOffOnlyWhatItsNewPlaceCovers) {
    // `big` starts on columns 0 and 1 and moves to columns 1 and 2. Column 1 is covered both
    // before and after, so the module must not count as an obstacle to itself; the module at (2,
    // 1) is in the way and the one at (3, 0) is not.
    auto moved = Fit(big, 0, 0);
    Fit(one, 2, 1);
    Fit(one, 3, 0);
    // Picked up near its cell's left edge: the 140 pixels to the next cell's centre count.
    Gesture({CellCorner(0, 0) + glm::vec2(10, 50), CellCentre(1, 0)});
    ASSERT_EQ(design->_moduleList.size(), 2u);
    EXPECT_EQ(Modules(), (std::vector<Fitted>{{"md_Energy_1", Point(1, 0)}, {"md_Pow_1", Point(3, 0)}}));
    // Compares pointers: a move that removed the module and fitted a new one would pass the list
    // check above but lose whatever else the record holds.
    EXPECT_EQ(design->_moduleList[0], moved) << "the same record, moved";
    // A handle on any cell the module covers carries it; the removal area takes it off.
    Gesture({CellCentre(2, 1), glm::vec2(300, 60)});
    EXPECT_EQ(Modules(), (std::vector<Fitted>{{"md_Pow_1", Point(3, 0)}}));
    // A handle over an empty cell carries nothing a drop can use.
    Gesture({CellCentre(0, 2), CellCentre(3, 2)});
    EXPECT_EQ(Modules(), (std::vector<Fitted>{{"md_Pow_1", Point(3, 0)}}));
}

TEST_F(ModuleEditor, ADropAwayFromTheLastPointerPositionOrAfterAStateChangeDoesNothing) {
    listCell->Init(one, nullptr);
    auto* item = listCell->GetComponent<DragItem>();
    // Calls the drag handlers directly, because a scripted touch always drops where it was last
    // dragged, and this test needs the two positions to differ.
    engine::PointerEventData data;
    data.position = kListCell;
    item->OnBeginDrag(data);
    data.position = kListCell + glm::vec2(-150, 0);
    item->OnDrag(data);
    ASSERT_TRUE(manager->IsDragState());
    EXPECT_TRUE(manager->_oItem->activeSelf());
    // Cell0 lies at x 100 to 200, far from the drag's last point at x 800. Calling its handler
    // picks the target, so what decides here is the distance between the drop's position and the
    // last dragged position.
    auto* target = canvas->transform()->Find("Cell0")->sceneObject()->GetComponent<DropItemModule>();
    engine::PointerEventData far = data;
    far.position = data.position + glm::vec2(100, 0);  // 100 pixels: not within
    target->OnDrop(far);
    EXPECT_TRUE(design->_moduleList.empty());
    // 99 pixels is just inside the limit, so the same handler now fits the module. Together with
    // the 100 above it pins the comparison as strictly less than.
    far.position = data.position + glm::vec2(99, 0);
    target->OnDrop(far);
    EXPECT_EQ(design->_moduleList.size(), 1u);

    // Any scene state change drops the carried item and hides its picture.
    FsmEntity::_OnStateChange.Raise(nullptr, "Other");
    EXPECT_FALSE(manager->IsDragState());
    EXPECT_FALSE(manager->_oItem->activeSelf());
    target->OnDrop(far);
    EXPECT_EQ(design->_moduleList.size(), 1u);
    // The source still gets its end event although the manager was emptied in between, so ending a
    // drag has to cope with nothing being carried.
    item->OnEndDrag(data);
}

class ModuleGridView : public ModuleEditor {
protected:
    // Wires the view's fields by hand and returns it before Init. A test sets its modules' values
    // first and then calls Init with the design.
    UIModuleGrid* Grid() {
        auto* o = engine::SceneObject::Create("Grid", canvas->transform());
        auto* grid = o->AddComponent<UIModuleGrid>();
        auto text = [&](const char* name) {
            return engine::SceneObject::Create(name, o->transform())->AddComponent<engine::Text>();
        };
        grid->_tModuleContents = text("Contents");
        grid->_tAddedCost = text("Added");
        grid->_tTotalPower._text = text("Total");
        grid->_tPowerDetail = text("Detail");
        grid->_oPowerWarn = engine::SceneObject::Create("Warn", o->transform());
        grid->_iTotalPowerBg = o->AddComponent<engine::Image>();
        grid->_iPower = engine::SceneObject::Create("Power", o->transform())->AddComponent<engine::Image>();
        auto* gauge = Rect(o->transform(), "Gauge", {0, 0}, {0, 10});
        grid->_iPowerGauge = gauge->sceneObject()->AddComponent<engine::Image>();
        // The gauge's width runs from 0 to 200 with the share of the supply in use: 1 of 4 gives
        // 50, and 7 of 4 would give 350 but stops at 200.
        grid->_rangePowerGauge = Range(0, 200);
        return grid;
    }
};

TEST_F(ModuleGridView, TheEnergyTextsGaugeAndColoursFollowTheFittedModules) {
    // A positive value supplies energy and a negative one uses it. Total and detail are built from
    // the two sums: 4 and 1 show as +3 and 1/4, and with the tall module's 6 as -3 and 7/4.
    big->_contents._energySupply = 4;
    tall->_contents._energySupply = -6;
    one->_contents._damage = 0.1f;
    one->_contents._energySupply = -1;
    auto* grid = Grid();
    grid->Init(design);
    EXPECT_EQ(grid->_tModuleContents->text, "noModule");
    EXPECT_EQ(grid->_tTotalPower.Text(), "");
    EXPECT_FALSE(grid->_iPowerGauge->sceneObject()->activeSelf()) << "no supply: no gauge";
    EXPECT_EQ(grid->_iPower->color, engine::Color::White());

    Fit(big, 0, 0);
    Fit(one, 2, 0);  // the grid hears every module change
    EXPECT_EQ(grid->_tTotalPower.Text(), "+3");
    EXPECT_EQ(grid->_tPowerDetail->text, "1/4");
    EXPECT_FALSE(grid->_oPowerWarn->activeSelf());
    EXPECT_EQ(grid->_iTotalPowerBg->color, UIModuleGrid::kNormal);
    EXPECT_TRUE(grid->_iPowerGauge->sceneObject()->activeSelf());
    EXPECT_FLOAT_EQ(grid->_iPowerGauge->GetComponent<engine::RectTransform>()->size().x, 50);
    EXPECT_EQ(grid->_tAddedCost->text, "shipProdCost +<sprite name=star>2");

    Fit(tall, 3, 0);
    EXPECT_EQ(grid->_tTotalPower.Text(), "-3");
    EXPECT_EQ(grid->_tModuleContents->text, "energyWarn\n\nenergyWarn2");
    // The added cost of 2 is still on the design, but the text is blank while the energy is short.
    EXPECT_EQ(grid->_tAddedCost->text, "");
    EXPECT_EQ(grid->_tPowerDetail->text, "7/4");
    EXPECT_TRUE(grid->_oPowerWarn->activeSelf());
    EXPECT_EQ(grid->_iTotalPowerBg->color, UIModuleGrid::kWarning);
    EXPECT_FLOAT_EQ(grid->_iPowerGauge->GetComponent<engine::RectTransform>()->size().x, 200) << "clamped";
    EXPECT_EQ(grid->_iPowerGauge->color, UIModuleGrid::kWarning);
    EXPECT_EQ(grid->_iPower->color, UIModuleGrid::kWarning);
}

TEST_F(ModuleGridView, AGridThatFitsItsViewPicksUpEitherWayATallerOneOnlySideways) {
    auto* grid = Grid();
    auto* view = Rect(grid->transform(), "View", {0, 0}, {400, 300});
    auto* gridScroll = view->sceneObject()->AddComponent<engine::ScrollRect>();
    auto* content = Rect(view->transform(), "Content", {0, 0}, {0, 0});
    gridScroll->content = content;
    // The handle is not assigned to a field of the grid; Init reaches it as a child of the scroll
    // view's content, so it has to exist before Init runs.
    auto* handle = engine::SceneObject::Create("Handle", content->transform())->AddComponent<DragItem>();
    grid->_gridScroll = gridScroll;
    grid->_elementSize = {90, 90};
    grid->_interval = {10, 10};
    // Three rows of 90 with two gaps of 10 make 290, and four columns with three gaps make 390.
    // With four rows the height is also 390, more than the view's 300, so vertical movement has to
    // be left to scrolling.
    grid->Init(design);  // 3 rows: 290 high in a 300-high view
    EXPECT_EQ(handle->_dragDirection, DragItem::DragDirection::Both);
    EXPECT_FALSE(gridScroll->vertical);
    EXPECT_EQ(content->sizeDelta, glm::vec2(390, 290));
    // The grid's size comes from the class row and not from the design, so changing the row and
    // calling Init again is enough.
    ship->_size = Point(4, 4);
    grid->Init(design);
    EXPECT_EQ(handle->_dragDirection, DragItem::DragDirection::Horizontal);
    EXPECT_TRUE(gridScroll->vertical);
    EXPECT_EQ(DragItemManager::_GridScale, 1);
}

class ModuleEditorMenu : public ModuleEditor {
protected:
    // The object is made inactive before the component is added and is returned that way. The
    // test's own SetActive(true) is then the opening, at which the menu copies the modules fitted
    // so far.
    MenuShipModifyModule* Menu() {
        auto* o = engine::SceneObject::Create("MenuShipModifyModule", canvas->transform());
        o->SetActive(false);
        auto* menu = o->AddComponent<MenuShipModifyModule>();
        return menu;
    }
    // Closes and opens the menu again, so that it starts editing afresh from the design's present
    // modules.
    void Reopen(MenuShipModifyModule* menu) {
        menu->sceneObject()->SetActive(false);
        menu->sceneObject()->SetActive(true);
    }
};

TEST_F(ModuleEditorMenu, CancelAsksOnlyAfterARealChangeAndPutsTheModulesAndCostBack) {
    Fit(one, 0, 0);
    // Taken with one module fitted, so the restored cost must include that module's 2 and not fall
    // back to the bare class cost.
    int cost = design->_starCost;
    auto* menu = Menu();
    menu->sceneObject()->SetActive(true);
    ASSERT_EQ(design->_moduleList.size(), 1u);
    // If both lists held the same record, a move would change the original too, and cancel could
    // neither see the change nor undo it.
    EXPECT_NE(design->_moduleList[0], menu->_moduleDataOriginal[0]) << "the design edits a copy";

    // Moved away and back: nothing to ask.
    DropItemModule::MoveModule(*design, 2, 0, design->_moduleList[0]);
    DropItemModule::MoveModule(*design, 0, 0, design->_moduleList[0]);
    h.log.Clear();
    menu->OnButtonCancel();
    EXPECT_TRUE(h.log.Contains("'BACK'"));
    EXPECT_FALSE(menu->_isInEditing);

    Reopen(menu);
    big->_contents._addedProdCost = 3;
    DropItemModule::InsertModule(*design, 1, 0, *big);
    EXPECT_EQ(design->_starCost, cost + 3);
    h.log.Clear();
    menu->OnButtonCancel();
    EXPECT_FALSE(h.log.Contains("'BACK'")) << "a real change asks first";
    // Stands for the player confirming the question. Until this call the design keeps its edits
    // and the menu does not go back.
    menu->CallbackCancel();
    EXPECT_EQ(Modules(), (std::vector<Fitted>{{"md_Pow_1", Point(0, 0)}}));
    EXPECT_EQ(design->_starCost, cost);
    EXPECT_TRUE(h.log.Contains("'BACK'"));
}

TEST_F(ModuleEditorMenu, EditingAnotherDesignTakesAFreshCopySoACancelKeepsEachDesignsModules) {
    auto other = std::make_shared<UnitData>(ShipType::Patrol, 2, 0);
    Ship(ShipType::Patrol, 2, 10, 2, 1)->_size = Point(4, 3);
    user->_spaceUnitAll[other->_shipID] = other;
    Fit(one, 0, 0);
    // Fitted directly on the second design before its editing starts, so it belongs to what a
    // cancel must bring back.
    other->EquipmentModule(*tall, 3, 1);

    auto* menu = Menu();
    menu->sceneObject()->SetActive(true);
    DropItemModule::InsertModule(*design, 1, 1, *big);
    // Left without back or cancel (the scene moved on), then the other design is edited.
    menu->sceneObject()->SetActive(false);
    // Just the id is changed; the menu finds the design for it when it is enabled, which the
    // assertion on the current pointer confirms.
    MenuShipManageModule::_CurrentShip = other->_shipID;
    menu->sceneObject()->SetActive(true);
    ASSERT_EQ(MenuShipManageModule::_CurrentShipData, other);
    // (0, 0) is clear of the tall module at (3, 1), so the insert itself removes nothing and the
    // single module expected at the end is the work of the cancel.
    DropItemModule::InsertModule(*other, 0, 0, *one);
    menu->CallbackCancel();
    ASSERT_EQ(other->_moduleList.size(), 1u);
    EXPECT_EQ(other->_moduleList[0]->_moduleID, "md_Hp_1") << "its own modules, not the first design's";
    EXPECT_EQ(design->_moduleList.size(), 2u) << "the first design keeps its edits, as back would";
}

// An id that names no design of the player, or a design whose class has no
// row: a log line, nothing to edit, and cancel leaves without touching a design.
TEST_F(ModuleEditorMenu, AnIdWithoutADesignOrAClassRowIsLoggedAndEditsNothing) {
    auto rowless = std::make_shared<UnitData>(ShipType::Cruiser, 3, 0);
    // Put into the list directly, so that there is a module which a wrong restore could lose.
    rowless->_moduleList.push_back(one->MakeData(0, 0));
    user->_spaceUnitAll[rowless->_shipID] = rowless;
    struct Case {
        std::string id;
        const char* log;
    };
    for (const Case& c : {Case{"ship_Patrol_9", "has no design 'ship_Patrol_9'"},
                          Case{rowless->_shipID, "has no class row"}}) {
        SCOPED_TRACE(c.id);
        MenuShipManageModule::_CurrentShip = c.id;
        h.log.Clear();
        auto* menu = Menu();
        menu->sceneObject()->SetActive(true);
        EXPECT_TRUE(h.log.Contains(c.log));
        menu->OnButtonCancel();
        EXPECT_TRUE(h.log.Contains("'BACK'"));
        // Destroyed at once, so that the second case opens a menu of its own with none of the
        // first case's state.
        engine::DestroyImmediate(menu->sceneObject());
    }
    ASSERT_EQ(rowless->_moduleList.size(), 1u);
    EXPECT_EQ(rowless->_moduleList[0]->_moduleID, one->id);
    EXPECT_TRUE(design->_moduleList.empty());
}

}  // namespace
