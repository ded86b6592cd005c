// Ship designs: the module grid and its overlap rules, energy, summed effects,
// costs, cosmetic parts, the comparisons and the stat texts.
#include <gtest/gtest.h>

#include "game/data/ModuleData.h"
#include "game/data/UIGridElement.h"
#include "game/data/UnitData.h"
#include "tests/game/GameFixture.h"

using namespace gametest;

namespace {

// Checks how a ship design places modules on its grid, totals their effects and costs, compares
// designs and prints stat texts. The fixture registers a Cruiser row with a 3 by 2 grid and three
// module rows of different footprints, then builds a design that looks its class up in that table.
// Tests put modules into the design's list, either through EquipmentModule, which also updates
// costs and raises the change event, or by writing the list directly when only a calculation
// matters. This helper builds module contents that carry nothing but the two added costs.
ModuleContents Contents(float prod, float gas) {
    ModuleContents c;
    c._addedProdCost = prod;
    c._addedGasCost = gas;
    return c;
}

}  // namespace

class ShipDesign : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        auto row = Ship(ShipType::Cruiser, 1, 100, 20, 10);
        // The size is set on the shared row after registration, and the design's grid checks still
        // see it.
        row->_size = Point(3, 2);  // three columns, two rows
        // Points are width then height: small fills one cell, tall fills one column over two rows,
        // and square fills two by two.
        small = Module(ModuleType::Pow, 1, Point(1, 1));
        tall = Module(ModuleType::Hp, 1, Point(1, 2));
        square = Module(ModuleType::Def, 1, Point(2, 2));
        // The Cruiser row has to be registered before this, because the design takes its id and
        // costs from it.
        design = std::make_shared<UnitData>(ShipType::Cruiser, 1, 0);
    }
    std::shared_ptr<ModuleModel> small, tall, square;
    std::shared_ptr<UnitData> design;
};

TEST_F(ShipDesign, NewDesignTakesTheClassCosts) {
    EXPECT_EQ(design->_shipID, "ship_Cruiser_1");
    EXPECT_EQ(design->_starCost, 10);
    EXPECT_EQ(design->_gasCost, 2);
    ASSERT_NE(design->_partList, nullptr);
    EXPECT_TRUE(design->_partList->_parts.empty());
    EXPECT_EQ(design->Hp(), 100);
    // Stats follow the level at the time of the call: 5 x 0.08 x 20 = 8, so a power of 20 reads
    // 28.
    design->_level = 5;
    EXPECT_EQ(design->Pow(), 28);
    EXPECT_EQ(design->Move(), 3);
}

// A footprint fits when its origin is not negative and origin plus size stays within 3 columns and
// 2 rows. Cell (2, 1) is the last one, so a single cell fits there, while a width of 2 would reach
// column 3, which does not exist.
TEST_F(ShipDesign, FitRequiresTheWholeFootprintOnTheGrid) {
    EXPECT_TRUE(design->IsInArea(0, 0, 3, 2));
    EXPECT_FALSE(design->IsInArea(1, 0, 3, 2));
    EXPECT_FALSE(design->IsInArea(0, 1, 3, 2));
    EXPECT_FALSE(design->IsInArea(-1, 0, 1, 1));
    EXPECT_TRUE(design->IsInArea(2, 1, 1, 1));
    EXPECT_FALSE(design->IsInArea(2, 1, 2, 1));
}

TEST_F(ShipDesign, CellQueriesFindOriginsAndFootprints) {
    design->EquipmentModule(*square, 1, 0);  // covers (1..2, 0..1)
    design->EquipmentModule(*small, 0, 1);
    // GetModuleAt matches a module's origin only, whereas GetModuleOverlapAt matches any cell
    // under its footprint. The square starts at (1, 0) and reaches (2, 1), so the first query
    // finds nothing at (2, 1) and the second finds the square.
    EXPECT_EQ(design->GetModuleAt(1, 0), design->_moduleList[0]);
    EXPECT_EQ(design->GetModuleAt(2, 1), nullptr);
    EXPECT_EQ(design->GetModuleOverlapAt(2, 1), design->_moduleList[0]);
    EXPECT_EQ(design->GetModuleOverlapAt(0, 0), nullptr);
    EXPECT_EQ(design->GetOverlapModule(0, 1, nullptr), design->_moduleList[1]);
    // The module given as the last argument is skipped, so a cell covered by that module alone
    // counts as free.
    EXPECT_EQ(design->GetOverlapModule(0, 1, design->_moduleList[1]), nullptr);
}

TEST_F(ShipDesign, OverlapListTellsPartlyCoveredModules) {
    design->EquipmentModule(*square, 0, 0);
    design->EquipmentModule(*tall, 2, 0);
    auto squareData = design->_moduleList[0];
    auto tallData = design->_moduleList[1];
    std::vector<std::shared_ptr<ModuleData>> partial;

    // The square has four cells and the asked area holds only (1, 1), so it is both an overlap and
    // a partly covered module.
    auto one = design->GetOverlapModuleList(1, 1, 1, 1, nullptr, partial);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], squareData);
    ASSERT_EQ(partial.size(), 1u);
    EXPECT_EQ(partial[0], squareData);

    // The area now holds all four cells of the square. It is listed once, not once per cell, and
    // the output list, still filled by the call before, comes back empty, so each query starts it
    // afresh.
    auto all = design->GetOverlapModuleList(0, 0, 2, 2, nullptr, partial);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_TRUE(partial.empty());

    // Columns outer, rows inner: the tall module at column 2 is met after the square.
    auto both = design->GetOverlapModuleList(1, 1, 2, 1, nullptr, partial);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0], squareData);
    EXPECT_EQ(both[1], tallData);
    // The area is (1..2, 1). The square also has cells in column 0 and row 0, and the tall module
    // has one in row 0, so both stick out.
    EXPECT_EQ(partial.size(), 2u);

    // The skipped square appears in neither list, and the tall module lies wholly inside the full
    // grid, so it is not partial.
    auto except = design->GetOverlapModuleList(0, 0, 3, 2, squareData, partial);
    ASSERT_EQ(except.size(), 1u);
    EXPECT_EQ(except[0], tallData);
    EXPECT_TRUE(partial.empty());
}

TEST_F(ShipDesign, FittingAndRemovingKeepTheCostAndTellTheHangar) {
    int changes = 0;
    // The event hands over the raw design pointer. It is expected once for the fitting and once
    // for the removal, which gives the final count of 2.
    GameState::_OnShipModuleListChange += QXPackage::QXListener<UnitData*>(this, [&](UnitData* d) {
        EXPECT_EQ(d, design.get());
        ++changes;
    });
    auto extra = Module(ModuleType::Move, 1, Point(1, 1), Contents(1.5f, 0.6f));
    design->EquipmentModule(*extra, 0, 0);
    ASSERT_EQ(design->_moduleList.size(), 1u);
    // This shared pointer keeps the module alive after it leaves the design's list, so its state
    // can still be read below.
    auto fitted = design->_moduleList[0];
    EXPECT_EQ(fitted->_unitID, "ship_Cruiser_1");
    EXPECT_TRUE(fitted->IsUsing());
    EXPECT_EQ(design->_starCost, 12);  // round(11.5)
    EXPECT_EQ(design->_gasCost, 3);    // round(2.6)
    design->DeequipmentModule(fitted);
    EXPECT_TRUE(design->_moduleList.empty());
    // Removal also releases the module from the ship, so it no longer counts as in use.
    EXPECT_FALSE(fitted->IsUsing());
    EXPECT_EQ(design->_starCost, 10);
    EXPECT_EQ(changes, 2);
}

// The cost is the class cost plus the positive module costs, rounded with halves going to the even
// number: 10.5 gives 10, 11.5 gives 12 and 12.5 gives 12. Zero and negative costs are skipped, so
// -4 and 2.5 together give 12 and not 8.
TEST_F(ShipDesign, CostAddsOnlyPositiveModuleCosts) {
    struct Case {
        std::vector<float> prod;
        int want;
    };
    const Case cases[] = {
        {{}, 10}, {{0.5f}, 10}, {{0.5f, 1.5f}, 12}, {{-4.0f, 0.0f}, 10}, {{-4.0f, 2.5f}, 12}, {{1.5f}, 12},
    };
    int no = 10;
    for (const Case& c : cases) {
        // The same design serves all cases, so UpdateCost must start again from the class cost of
        // 10; adding to the previous result would let costs pile up from case to case.
        design->_moduleList.clear();
        for (float p : c.prod)
            design->_moduleList.push_back(
                Module(ModuleType::Energy, ++no, Point(1, 1), Contents(p, 0))->MakeData(0, 0));
        // Writing the list directly bypasses EquipmentModule, so the cost has to be refreshed by
        // hand.
        design->UpdateCost();
        EXPECT_EQ(design->_starCost, c.want) << c.prod.size();
    }
}

TEST_F(ShipDesign, SumsCapWeaponDefencesAndShipyard) {
    ModuleContents beam;
    beam._defenceBeam = 0.4f;
    beam._damage = 0.4f;
    ModuleContents total;
    for (int i = 0; i < 3; ++i) total = total + beam;
    // The sum runs 0.4, 0.8, then 1.2 cut to 0.9.
    EXPECT_FLOAT_EQ(total._defenceBeam, 0.9f);
    EXPECT_FLOAT_EQ(total._damage, 1.2f);  // not capped
    ModuleContents yard;
    yard._shipyard = 0.5f;
    EXPECT_FLOAT_EQ((yard + yard)._shipyard, 0.9f);
    ModuleContents none;
    // The shipyard value is limited in both directions: -0.5 - 0.5 would be -1.0 and stops at
    // -0.9. The beam defence below has no such lower limit and reaches -1.2.
    EXPECT_FLOAT_EQ((none - yard - yard)._shipyard, -0.9f);
    EXPECT_FLOAT_EQ((none - beam - beam - beam)._defenceBeam, -1.2f);

    // The cap applies after every addition, in list order.
    ModuleContents minus;
    minus._defencePulse = -0.5f;
    ModuleContents pulse;
    pulse._defencePulse = 0.8f;
    design->_moduleList = {Module(ModuleType::DefP, 1, Point(1, 1), pulse)->MakeData(0, 0),
                           Module(ModuleType::DefP, 2, Point(1, 1), pulse)->MakeData(0, 0),
                           Module(ModuleType::DefP, 3, Point(1, 1), minus)->MakeData(0, 0)};
    // 0.8 + 0.8 is cut to 0.9, and 0.9 - 0.5 leaves 0.4. Capping only the final sum would turn 1.1
    // into 0.9, so the order of the modules affects the result.
    EXPECT_FLOAT_EQ(ModuleData::GetTotalModuleContents(design->_moduleList)._defencePulse, 0.4f);
}

TEST_F(ShipDesign, EnergyCountsSupplyAndConsumptionTruncated) {
    ModuleContents a, b, c;
    a._energySupply = 5.9f;
    b._energySupply = -2.7f;
    c._energySupply = -0.5f;
    design->_moduleList = {Module(ModuleType::Energy, 1, Point(1, 1), a)->MakeData(0, 0),
                           Module(ModuleType::Pow, 2, Point(1, 1), b)->MakeData(0, 0),
                           Module(ModuleType::Pow, 3, Point(1, 1), c)->MakeData(0, 0)};
    int supply = -1;
    // Each module's consumption is truncated before adding: 2.7 gives 2 and 0.5 gives 0, so the
    // total is 2. Truncating the sum of 3.2 would give 3. Supply comes back separately through the
    // second argument, which overwrites the -1.
    EXPECT_EQ(ModuleData::GetTotalEnergyConsume(design->_moduleList, supply), 2);
    EXPECT_EQ(supply, 5);
    // Energy supply alone is not a performance effect, whereas thrust is.
    EXPECT_FALSE(a.HasPerformanceEffect());
    ModuleContents thrust;
    thrust._thrust = 1;
    EXPECT_TRUE(thrust.HasPerformanceEffect());
}

TEST_F(ShipDesign, ModuleListComparison) {
    std::vector<std::shared_ptr<ModuleData>> empty1, empty2;
    EXPECT_TRUE(UnitData::IsMatch(&empty1, &empty2));
    EXPECT_FALSE(UnitData::IsMatch(&empty1, nullptr));
    using Modules = std::vector<std::shared_ptr<ModuleData>>;
    // The casts choose the overload, since a bare nullptr would suit both the module list and the
    // parts version. A missing module list matches nothing, not even another missing one.
    EXPECT_FALSE(UnitData::IsMatch(static_cast<Modules*>(nullptr), static_cast<Modules*>(nullptr)));
    design->EquipmentModule(*small, 0, 0);
    // A separate object with equal contents still matches, so entries are compared by value and
    // not by pointer. Moving the copy by one column is enough to break the match.
    auto copy = std::make_shared<ModuleData>(*design->_moduleList[0]);
    std::vector<std::shared_ptr<ModuleData>> same{copy};
    EXPECT_TRUE(UnitData::IsMatch(&design->_moduleList, &same));
    copy->_coordinates = Point(1, 0);
    EXPECT_FALSE(UnitData::IsMatch(&design->_moduleList, &same));
    EXPECT_FALSE(UnitData::IsMatch(&design->_moduleList, &empty1));
    std::vector<std::shared_ptr<ModuleData>> nulls1{nullptr}, nulls2{nullptr};
    // Empty entries match when both lists have one at the same index, but an empty entry never
    // matches a real module.
    EXPECT_TRUE(UnitData::IsMatch(&nulls1, &nulls2));
    EXPECT_FALSE(UnitData::IsMatch(&nulls1, &same));
}

TEST_F(ShipDesign, PartsComparisonIgnoresTheMirror) {
    ShipCustomInfo a, b;
    // Unlike module lists, a missing parts record equals one without parts, and two missing
    // records match too.
    EXPECT_TRUE(UnitData::IsMatch(&a, nullptr));
    EXPECT_TRUE(
        UnitData::IsMatch(static_cast<ShipCustomInfo*>(nullptr), static_cast<ShipCustomInfo*>(nullptr)));
    EXPECT_TRUE(UnitData::IsMatch(&a, &b));
    a._parts.push_back(std::make_shared<CustomPartInfo>("wing", 0));
    EXPECT_FALSE(UnitData::IsMatch(&a, nullptr));
    EXPECT_FALSE(UnitData::IsMatch(&a, &b));
    b._parts.push_back(std::make_shared<CustomPartInfo>("wing", 0));
    EXPECT_TRUE(UnitData::IsMatch(&a, &b));
    b._parts[0]->_mirrorX = true;
    // Only the mirror flag differs at this point and the records still match; the rotation set
    // next does count.
    EXPECT_TRUE(UnitData::IsMatch(&a, &b));
    b._parts[0]->_rot = QXPackage::QXVector3(0, 0, 1);
    EXPECT_FALSE(UnitData::IsMatch(&a, &b));
}

TEST_F(ShipDesign, PartNumbersAndLookups) {
    ShipCustomInfo info;
    EXPECT_EQ(info.MakeNewUID(), 0);
    for (int uid : {0, 5, 2}) info._parts.push_back(std::make_shared<CustomPartInfo>("p", uid));
    // The new number is the highest one in use plus one, so gaps such as 1, 3 and 4 are not
    // filled.
    EXPECT_EQ(info.MakeNewUID(), 6);
    EXPECT_EQ(info.FindParts(5)->_uId, 5);
    EXPECT_EQ(info.FindParts(4), nullptr);
    info.RemoveParts(5);
    // Removing an unknown number changes nothing.
    info.RemoveParts(9);
    EXPECT_EQ(info._parts.size(), 2u);
    // With 5 gone the highest is 2, so numbering falls back to 3, and a removed number can later
    // be given out again.
    EXPECT_EQ(info.MakeNewUID(), 3);
    CustomPartInfo fresh;
    EXPECT_EQ(fresh._scale, QXPackage::QXVector3(1, 1, 1));
    EXPECT_EQ(fresh._pos, QXPackage::QXVector3(0, 0, 0));
}

TEST(ModuleTexts, EmptyContentsGiveEmptyTexts) {
    ModuleContents none;
    EXPECT_EQ(none.GetDescription(" ", false), "");
    EXPECT_EQ(none.GetDescriptionWithName(" ", false), "");
    EXPECT_EQ(none.GetDescriptionAddedProductCost(), "");
}

TEST(ModuleTexts, AddedProductCost) {
    // Amounts are rounded with halves going to even: 2.5 shows as 2, and 3.5 further down as 4. A
    // cost that rounds to zero or is negative loses its whole item, sign and icon included.
    EXPECT_EQ(Contents(2.5f, 3.4f).GetDescriptionAddedProductCost(),
              "+<sprite name=star>2   +<sprite name=gas>3");
    EXPECT_EQ(Contents(0.4f, 3.4f).GetDescriptionAddedProductCost(), "+<sprite name=gas>3");
    EXPECT_EQ(Contents(3.5f, 0).GetDescriptionAddedProductCost(), "+<sprite name=star>4");
    EXPECT_EQ(Contents(-3, -1).GetDescriptionAddedProductCost(), "");
}

TEST(ModuleTexts, StatItemsInTheirFixedOrder) {
    QXPackage::Localization::ResetState();
    QXPackage::Localization::localizationHasBeenSet = true;  // keys, not the shipped texts
    ModuleContents c;
    // Thrust is set first but printed third: the order of the items is fixed and does not follow
    // assignment.
    c._thrust = 1;
    c._damage = 0.2f;
    c._defenceMissile = -0.15f;
    c._energySupply = 3;
    EXPECT_EQ(c.GetDescription(" ", false),
              "<sprite name=atk>+0.2 <sprite name=defMissile>-0.2 <sprite name=mov>+1 <sprite name=power>+3");
    // The true flag leaves out the energy item.
    EXPECT_EQ(c.GetDescription(",", true),
              "<sprite name=atk>+0.2,<sprite name=defMissile>-0.2,<sprite name=mov>+1");
    // The named form prints damage and defence as percentages, so -0.15 reads -15% and not the
    // rounded -0.2 of the short form. Thrust and energy stay plain numbers.
    EXPECT_EQ(c.GetDescriptionWithName("  ", false),
              "<sprite name=atk><size=80%>m-Damage</size><color=yellow>+20%</color>  "
              "<sprite name=defMissile><size=80%>m-DefenceMissile</size><color=yellow>-15%</color>  "
              "<sprite name=mov><size=80%>m-Thrust</size><color=yellow>+1</color>  "
              "<sprite name=power><size=80%>m-EnergySupply</size><color=yellow>+3</color>");
    ModuleContents tiny;
    tiny._hp = 0.04f;  // shows as zero with one decimal
    // The item is kept because the stored value is not zero, but the shown zero gets no plus sign.
    EXPECT_EQ(tiny.GetDescription("", false), "<sprite name=hp>0");
}

TEST_F(ShipDesign, ModuleRowTexts) {
    ModuleContents c;
    c._hp = 0.1f;
    auto row = Module(ModuleType::Hp, 7, Point(2, 2), c);
    EXPECT_EQ(row->GetDesc(), "<sprite name=hp><size=80%>m-Hp</size><color=yellow>+10%</color>");
    // The full text is the description key on its own line, followed by the stat text of GetDesc
    // in a larger size.
    EXPECT_EQ(row->GetDescFull(),
              "d_md_Hp_7\n<size=120%><sprite name=hp><size=80%>m-Hp</size><color=yellow>+10%</color></size>");
}

TEST_F(ShipDesign, GridElementsLaidOutRowByRow) {
    auto* grid = engine::SceneObject::Create("grid")->AddComponent<UIGridElement>();
    std::vector<engine::RectTransform*> cells;
    for (int i = 0; i < 7; ++i) {
        auto* cell =
            engine::SceneObject::Create("cell" + std::to_string(i))->AddComponent<engine::RectTransform>();
        cells.push_back(cell);
        grid->_gridElement.emplace_back(cell);
    }
    // Element size and interval must be set before Init, which uses them to place the cells. One
    // step is 100 + 10 across and 80 + 5 down.
    grid->_elementSize = {100, 80};
    grid->_interval = {10, 5};
    grid->Init({3, 2});
    EXPECT_EQ(cells[0]->anchoredPosition, glm::vec2(0, 0));
    EXPECT_EQ(cells[2]->anchoredPosition, glm::vec2(220, 0));
    // Index 3 is the first cell of the second row. Y runs downwards as negative values, so it sits
    // at -85.
    EXPECT_EQ(cells[3]->anchoredPosition, glm::vec2(0, -85));
    EXPECT_EQ(cells[5]->anchoredPosition, glm::vec2(220, -85));
    EXPECT_TRUE(cells[5]->sceneObject()->activeSelf());
    // A grid of 3 by 2 uses six elements, so the seventh is switched off.
    EXPECT_FALSE(cells[6]->sceneObject()->activeSelf());
    EXPECT_EQ(grid->GetAnchoredPos({2, 1}), glm::vec2(220, -85));
}
