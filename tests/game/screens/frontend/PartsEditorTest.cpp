// The parts editor on a design with a hand-made model (ShipModelFixture): the
// part count and buttons, the catalogue's choice and back key and the cell it
// remembers per category, stepping and dragging a part inside the class's box
// and scale limit, the snap at the end of a drag (and its limits), the mirror
// copy following, the placed-parts strip, and cancel with and without
// confirmation, also after another design was decorated.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../ShipModelFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "framework/FsmEntity.h"
#include "game/screens/frontend/MenuShipModifyOutput.h"
#include "game/screens/frontend/ModalCustomizePartsList.h"
#include "game/screens/frontend/UICustomPartsSlot.h"
#include "game/screens/frontend/UICustomizePartsControl.h"
#include "game/screens/frontend/UICustomizePartsList.h"
#include "game/units/ShipCustomize.h"

namespace {

using namespace QXPackage;
using namespace QXPackage::Vorlane;

// Edits placed ship parts by calling button and drag handlers directly, and checks the part data
// together with the model built from it. The parts live in the design's _partList; ShipCustomize
// keeps the current ship, its part data, the outfit and the selected part in statics, and the
// menu, catalogue, strip and transform editor meet through these. They must therefore be set
// before such a component is enabled, and TearDown clears them. The menu copies the parts when it
// is enabled: parts placed earlier are what cancel restores, later ones are edits.
class PartsEditor : public gametest::ShipModelFixture {
protected:
    PartsEditor() { withController = false; }

    void SetUp() override {
        ShipModelFixture::SetUp();
        tuning->_shipCustomMaxScale = 1.5f;
        ship = Ship(ShipType::Patrol, 1, 10, 2, 1);
        ship->_maxCustomPartsCount = 5;
        ship->_customPartsBoundary.center = {0, 0, 0};
        ship->_customPartsBoundary.size = {10, 6, 14};  // x within 5, y within 3, z within 7
        PartRow("part_wing01");
        PartRow("part_head01");
        design = std::make_shared<UnitData>(ShipType::Patrol, 1, 0);
        // The design must be registered first, because GetShipCustomize is given nothing but the
        // id to find it by.
        user->_spaceUnitAll[design->_shipID] = design;
        ShipCustomize::_CurrentShip = design->_shipID;
        ShipCustomize::_CurrentCustomizeData = ShipCustomize::GetShipCustomize(design->_shipID);
        model = MakeShip();
        ShipCustomize::_CurrentOutfit = model.outfit;
        // Ties the outfit to the design's own part list, so a part appended later gets its
        // transform on this model.
        model.outfit->InitCustomizeData(design->_partList);
        // The mode is static, and some tests end in scale mode. At 0 the step buttons and handles
        // move the part, which the tests here take as their start.
        UICustomizePartsControl::_Mode = 0;
    }
    void TearDown() override {
        ShipCustomize::_CurrentShip.clear();
        ShipCustomize::_CurrentCustomizeData.reset();
        ShipCustomize::_CurrentOutfit = nullptr;
        ShipCustomize::_CurrentPartsUID = -1;
        // Menus opened by a test listen to this static event. Without the removal, the next test's
        // changes would still be sent to them.
        ShipCustomize::_OnPartsListChange.RemoveAllListener();
        ModalCustomizePartsList::_CategoryIndex = 0;
        ModalCustomizePartsList::_Pages.clear();
        ShipModelFixture::TearDown();
    }

    // Adds a part to the current design through the same call the editor uses; it starts at the
    // origin. The mirror flag is set by hand afterwards, so the outfit needs a PartsUpdate to
    // build the copy.
    std::shared_ptr<CustomPartInfo> Place(const std::string& id, bool mirror = false) {
        auto part = ShipCustomize::AppendNewPart(id);
        if (mirror) {
            part->_mirrorX = true;
            model.outfit->PartsUpdate();
        }
        return part;
    }

    // The fields are filled while the object is inactive, since enabling it already writes the
    // count and sets the buttons. The menu comes back open, with its copy of the parts taken.
    MenuShipModifyOutput* Menu() {
        auto* o = engine::SceneObject::Create("MenuShipModifyOutput");
        o->SetActive(false);
        auto* menu = o->AddComponent<MenuShipModifyOutput>();
        menu->_btnAddParts = engine::SceneObject::Create("Add", o->transform());
        menu->_btnSelectParts = engine::SceneObject::Create("Select", o->transform());
        menu->_tPartsQuantity =
            engine::SceneObject::Create("Quantity", o->transform())->AddComponent<engine::Text>();
        o->SetActive(true);
        return menu;
    }

    // The transform editor on the current part.
    UICustomizePartsControl* Control(int uid) {
        // The selected part has to be set before the editor is enabled, as that is when it looks
        // up the part's transforms.
        ShipCustomize::_CurrentPartsUID = uid;
        auto* o = engine::SceneObject::Create("Control");
        o->SetActive(false);
        auto* c = o->AddComponent<UICustomizePartsControl>();
        c->_tX = engine::SceneObject::Create("X", o->transform())->AddComponent<engine::Text>();
        c->_oMirror = engine::SceneObject::Create("Mirror", o->transform());
        o->SetActive(true);
        return c;
    }

    // One complete drag: begin, a single horizontal movement, end. With dx 0 the movement adds
    // nothing, so what changes is the work of the snap at the end.
    void DragHandle(UICustomizePartsControl* c, const std::string& id, float dx) {
        engine::PointerEventData data;
        c->BeginDragEvent(id, data);
        data.delta = {dx, 0};
        c->DragEvent(id, data);
        c->EndDragEvent(id, data);
    }

    std::shared_ptr<ShipModel> ship;
    std::shared_ptr<UnitData> design;
    ShipObject model;
};

TEST_F(PartsEditor, TheCountShowsPlacedOfMostAndTheButtonsFollowIt) {
    // The edges of both buttons: with no part there is nothing to select, at 5 of 5 there is no
    // room to add, and in between both are shown.
    struct Case {
        int placed;
        std::string text;
        bool add, select;
    } cases[] = {{0, "<color=yellow>0</color>/5", true, false},
                 {3, "<color=yellow>3</color>/5", true, true},
                 {5, "<color=yellow>5</color>/5", false, true}};
    auto* menu = Menu();
    for (const Case& c : cases) {
        // The list is changed behind the editor's back, so the event has to be raised by hand for
        // the menu to count again.
        design->_partList->_parts.clear();
        for (int i = 0; i < c.placed; ++i) design->_partList->_parts.push_back(Part("part_wing01", i));
        ShipCustomize::_OnPartsListChange.Raise();
        EXPECT_EQ(menu->_tPartsQuantity->text, c.text) << c.placed;
        EXPECT_EQ(menu->_btnAddParts->activeSelf(), c.add) << c.placed;
        EXPECT_EQ(menu->_btnSelectParts->activeSelf(), c.select) << c.placed;
    }
}

TEST_F(PartsEditor, TheCatalogueAddsTheChosenPartAndItsBackKeyAddsNothing) {
    Sort<ShipCustomParts>();
    auto* menu = Menu();
    auto* o = engine::SceneObject::Create("ModalCustomizePartsList");
    o->SetActive(false);
    auto* catalogue = o->AddComponent<ModalCustomizePartsList>();
    o->SetActive(true);
    // The catalogue does not add a part itself. It passes the chosen id to this callback, and the
    // menu then appends the part; the back key has to leave the callback uncalled.
    catalogue->Init([menu](const std::string& id) { menu->CallbackPartsSelect(id); });
    h.log.Clear();
    catalogue->OnBackEvent();
    EXPECT_TRUE(design->_partList->_parts.empty());
    EXPECT_FALSE(h.log.Contains("'ADD'"));

    // The category is static and is set before Init, so the catalogue opens on it as it would
    // after an earlier visit.
    ModalCustomizePartsList::_CategoryIndex = int(ShipCustomPartType::Wing);
    catalogue->Init([menu](const std::string& id) { menu->CallbackPartsSelect(id); });
    catalogue->UpdateUI();
    ASSERT_EQ(catalogue->GetItemCount(), 0) << "the test rows carry no part type: all are Body";
    catalogue->OnButtonTabSelect(int(ShipCustomPartType::Body));
    ASSERT_EQ(catalogue->GetItemCount(), 2);
    // Stands for the player scrolling to the second cell. _Pages keeps one cell index per
    // category, and the select button takes the part at that index.
    catalogue->_Pages[ShipCustomPartType::Body] = 1;
    EXPECT_EQ(catalogue->GetSelectedCellIndex(), 1);
    catalogue->OnButtonSelect();
    ASSERT_EQ(design->_partList->_parts.size(), 1u);
    EXPECT_EQ(design->_partList->_parts[0]->_partsId, catalogue->_list[1]->id);
    EXPECT_EQ(ShipCustomize::_CurrentPartsUID, design->_partList->_parts[0]->_uId);
    EXPECT_TRUE(h.log.Contains("'ADD'"));
    // The category and its cell are remembered for the next opening.
    EXPECT_EQ(ModalCustomizePartsList::_CategoryIndex, int(ShipCustomPartType::Body));
    EXPECT_EQ(catalogue->GetSelectedCellIndex(), 1);
    // No index was stored for this category, so the lookup has to fall back to 0 and must not
    // reuse the 1 stored for Body.
    ModalCustomizePartsList::_CategoryIndex = int(ShipCustomPartType::Head);
    EXPECT_EQ(catalogue->GetSelectedCellIndex(), 0) << "a category never chosen starts at its first cell";
}

TEST_F(PartsEditor, StepsMoveByOneUnitUntilTheClassBoxStopsThem) {
    auto part = Place("part_wing01", true);
    auto* c = Control(part->_uId);
    ASSERT_NE(c->_currentSelectedPartsTransform.get(), nullptr);
    ASSERT_NE(c->_currentSelectedPartsMirrorTransform.get(), nullptr);
    for (int i = 0; i < 3; ++i) c->OnButtonX_Up();
    EXPECT_EQ(part->_pos, QXVector3(3, 0, 0));
    // Thirteen steps in all would reach 13, but the box is 10 wide around 0 and so ends at 5. The
    // z steps below stop at -7 in the same way, half of 14.
    for (int i = 0; i < 10; ++i) c->OnButtonX_Up();
    EXPECT_EQ(part->_pos, QXVector3(5, 0, 0)) << "the box's edge";
    for (int i = 0; i < 10; ++i) c->OnButtonZ_Down();
    EXPECT_EQ(part->_pos, QXVector3(5, 0, -7));
    EXPECT_EQ(c->_tX->text, "5.00");
    EXPECT_EQ(c->_currentSelectedPartsTransform->localPosition(), glm::vec3(5, 0, -7));
    // The copy is given the same local position as the part, with x not negated.
    EXPECT_EQ(c->_currentSelectedPartsMirrorTransform->localPosition(), glm::vec3(5, 0, -7))
        << "the copy follows";

    // From here the same step buttons change the scale. Going from 1.5 to -1.5 is a way of 3, so
    // the 40 steps down are enough for a step of 0.075 or more, and the surplus tests the limit.
    c->OnButtonSelectScale();
    for (int i = 0; i < 10; ++i) c->OnButtonY_Up();
    EXPECT_FLOAT_EQ(part->_scale.y, 1.5f) << "the tuning's largest scale";
    for (int i = 0; i < 40; ++i) c->OnButtonY_Down();
    EXPECT_FLOAT_EQ(part->_scale.y, -1.5f) << "negative scales are allowed down to the same limit";
}

TEST_F(PartsEditor, TheEndOfADragSnapsToWholeStepsAndStaysWithinTheLimits) {
    auto part = Place("part_wing01", true);
    auto* c = Control(part->_uId);
    // The Edit calls keep values between the steps, as a running drag does. Rounding waits for the
    // end of the drag: 2.5 becomes 2, 1.3 becomes 1 and -0.5 becomes 0.
    c->EditMove(2.5f, 1.3f, -0.5f, 1);
    c->EditScale(1.2345f, 1, 0.96f, 1);
    c->EditRot(0, 10.4f, 0, 1);
    DragHandle(c, "x", 0);
    EXPECT_EQ(part->_pos, QXVector3(2, 1, 0)) << "whole units, halves to even";
    // Scales snap to tenths, 1.2345 to 1.2 and 0.96 to 1.0, and angles to whole degrees, 10.4 to
    // 10.
    EXPECT_EQ(part->_scale.x, 1.2f);
    EXPECT_FLOAT_EQ(part->_scale.z, 1.0f);
    EXPECT_NEAR(part->_rot.y, 10, 1e-3);
    EXPECT_EQ(c->_currentSelectedPartsMirrorTransform->localPosition(), glm::vec3(2, 1, 0));

    // Box edges and a scale limit that are no whole step: the snap stays inside them.
    ship->_customPartsBoundary.size = {5.2f, 6, 14};
    tuning->_shipCustomMaxScale = 1.26f;
    c->EditMove(9, 0, 0, 1);
    c->EditScale(1.26f, 1, 1, 1);
    ASSERT_FLOAT_EQ(part->_pos.x, 2.6f);
    DragHandle(c, "x", 0);
    EXPECT_FLOAT_EQ(part->_pos.x, 2.6f) << "3 would leave the box";
    EXPECT_FLOAT_EQ(part->_scale.x, 1.26f) << "1.3 would pass the limit";
    // The model is checked as well as the data, since the snap has to write its result to both.
    EXPECT_FLOAT_EQ(c->_currentSelectedPartsTransform->localPosition().x, 2.6f);
}

TEST_F(PartsEditor, DraggingAHandleMovesTurnsOrScalesByTheModesSpeed) {
    auto part = Place("part_wing01");
    auto* c = Control(part->_uId);
    c->_dragMoveSpeed = 0.5f;
    engine::PointerEventData data;
    // 4 pixels at a speed of 0.5 move the part by 2 along the handle's axis. The 30 would add 15
    // if the vertical movement counted.
    data.delta = {4, 30};  // only the horizontal movement counts
    c->DragEvent("y", data);
    EXPECT_EQ(part->_pos, QXVector3(0, 2, 0));
    c->DragEvent("scale", data);
    EXPECT_EQ(part->_scale, QXVector3(1, 1, 1)) << "the uniform handle acts only in scale mode";
    c->OnButtonSelectScale();
    c->_dragScaleSpeed = 0.05f;
    c->DragEvent("scale", data);
    // The uniform handle lengthens the scale along its own direction. 4 pixels at 0.05 give 0.2,
    // and for (1, 1, 1) each axis gets 0.2 divided by the root of 3, about 0.115.
    float grown = 1 + 0.2f / std::sqrt(3.0f);
    EXPECT_NEAR(part->_scale.x, grown, 1e-5);
    EXPECT_NEAR(part->_scale.z, grown, 1e-5);
    // A zero scale has length 0, so it cannot be turned into a direction by dividing by its
    // length. It has to stay zero and not become an invalid number.
    c->EditScale(0, 0, 0, 1);
    c->DragEvent("scale", data);
    EXPECT_EQ(part->_scale, QXVector3(0, 0, 0)) << "no direction to grow along";
}

TEST_F(PartsEditor, TheMirrorSwitchMakesAndDropsTheCopy) {
    auto part = Place("part_wing01");
    auto* c = Control(part->_uId);
    EXPECT_EQ(model.outfit->GetPartMirrorTransform(part->_uId), nullptr);
    c->OnButtonToggleMirror();
    EXPECT_TRUE(part->_mirrorX);
    EXPECT_NE(model.outfit->GetPartMirrorTransform(part->_uId), nullptr);
    EXPECT_TRUE(c->_oMirror->activeSelf());
    c->OnButtonToggleMirror();
    // A frame passes before the copy is looked for. Making the copy, above, shows at once without
    // one.
    h.Step();
    EXPECT_FALSE(part->_mirrorX);
    EXPECT_EQ(model.outfit->GetPartMirrorTransform(part->_uId), nullptr);
    EXPECT_FALSE(c->_oMirror->activeSelf());
}

TEST_F(PartsEditor, RemovingTheLastPlacedPartLeavesNoSelection) {
    Place("part_wing01");
    auto* o = engine::SceneObject::Create("Strip");
    o->SetActive(false);
    auto* strip = o->AddComponent<UICustomizePartsList>();
    strip->_oControlParts = engine::SceneObject::Create("Buttons", o->transform());
    o->SetActive(true);
    // Opening the strip with a part placed selects the first one and shows its buttons. Removing
    // it leaves -1, the index for no selection, which the buttons follow.
    EXPECT_EQ(strip->_selectedIndex, 0);
    EXPECT_TRUE(strip->_oControlParts->activeSelf());
    strip->OnButtonRemoveParts();
    EXPECT_TRUE(design->_partList->_parts.empty());
    EXPECT_EQ(strip->_selectedIndex, -1);
    EXPECT_FALSE(strip->_oControlParts->activeSelf());
    h.log.Clear();
    strip->OnButtonSelect();  // nothing to edit: the strip closes
    EXPECT_TRUE(h.log.Contains("'BACK'"));
}

TEST_F(PartsEditor, CancelAsksOnlyAfterARealChangeAndPutsThePartsBack) {
    auto part = Place("part_wing01");
    auto* menu = Menu();
    auto* c = Control(part->_uId);
    // One step out and one back must give exactly the starting position, because the menu compares
    // the parts with its copy.
    c->OnButtonX_Up();
    c->OnButtonX_Down();
    h.log.Clear();
    menu->OnButtonCancel();
    EXPECT_TRUE(h.log.Contains("'EXIT'")) << "moved back exactly: nothing to ask";

    // The first cancel ended that edit. Opening the menu again takes a new copy, with the part at
    // the origin and no second part.
    menu->sceneObject()->SetActive(false);
    menu->sceneObject()->SetActive(true);
    // Two kinds of change for one cancel: a part moved and a part added. The restore has to undo
    // both, which the count and the position below check.
    c->OnButtonZ_Up();
    Place("part_head01");
    h.log.Clear();
    menu->OnButtonCancel();
    EXPECT_FALSE(h.log.Contains("'EXIT'")) << "a real change asks first";
    menu->CallbackCancel();
    ASSERT_EQ(design->_partList->_parts.size(), 1u);
    EXPECT_EQ(design->_partList->_parts[0]->_pos, QXVector3(0, 0, 0));
    EXPECT_TRUE(h.log.Contains("'EXIT'"));
}

TEST_F(PartsEditor, DecoratingAnotherDesignTakesAFreshCopySoACancelKeepsEachDesignsParts) {
    Ship(ShipType::Patrol, 2, 10, 2, 1);
    auto other = std::make_shared<UnitData>(ShipType::Patrol, 2, 0);
    // Put into the list directly, because AppendNewPart works on the current design, which is
    // still the first one.
    other->_partList->_parts.push_back(Part("part_head01", 0));
    user->_spaceUnitAll[other->_shipID] = other;
    Place("part_wing01");
    auto* menu = Menu();
    // The menu was opened between the two calls, so its copy holds one part and this second one is
    // an unsaved edit.
    Place("part_wing01");
    // Left without back or cancel, then the other design is decorated.
    menu->sceneObject()->SetActive(false);
    ShipCustomize::_CurrentShip = other->_shipID;
    // The part data has to be switched along with the id, before the menu is enabled, so that the
    // part appended next goes to the other design.
    ShipCustomize::_CurrentCustomizeData = ShipCustomize::GetShipCustomize(other->_shipID);
    menu->sceneObject()->SetActive(true);
    ShipCustomize::AppendNewPart("part_wing01");
    menu->CallbackCancel();
    ASSERT_EQ(other->_partList->_parts.size(), 1u);
    EXPECT_EQ(other->_partList->_parts[0]->_partsId, "part_head01")
        << "its own parts, not the first design's";
    EXPECT_EQ(design->_partList->_parts.size(), 2u) << "the first design keeps its edits, as back would";
}

// An id that names no design of the player: a log line, no parts to count, and
// cancel leaves without writing onto any design.
TEST_F(PartsEditor, AnIdWithoutADesignIsLoggedAndCancelWritesNothing) {
    Place("part_wing01");
    // Just the id is wrong; the current part data still belongs to the real design. A cancel that
    // wrote its empty copy there would wipe the part placed above.
    ShipCustomize::_CurrentShip = "ship_Patrol_9";
    h.log.Clear();
    auto* menu = Menu();
    EXPECT_TRUE(h.log.Contains("has no design 'ship_Patrol_9'"));
    // Without a design there is neither a part list nor a class to give the most, so both numbers
    // are 0.
    EXPECT_EQ(menu->_tPartsQuantity->text, "<color=yellow>0</color>/0");
    h.log.Clear();
    // With nothing being edited there is no change to ask about, so the menu leaves at once.
    menu->OnButtonCancel();
    EXPECT_TRUE(h.log.Contains("'EXIT'"));
    ASSERT_EQ(design->_partList->_parts.size(), 1u);
    EXPECT_EQ(design->_partList->_parts[0]->_partsId, "part_wing01");
}

}  // namespace
