// The parts editor's view: the design's showcase model with its part record
// under the anchor, centred on it by its bounds; a design without a part
// record gets an empty one; new parts take the next unique number (0 on an
// empty list, a removed highest number again); the flagship showcase that
// waits for the player's data.
#include <gtest/gtest.h>

#include "game/data/GameState.h"
#include "game/units/ShipCustomize.h"
#include "game/units/UIWardenShowcase.h"
#include "samples/layvex/Base.h"
#include "tests/game/ShipModelFixture.h"

using namespace gametest;

namespace {

// Builds one Cruiser design, its row and a written showcase template before each test, then leaves
// the selected ship and the listener list in ShipCustomize's statics, which the calls under test
// read instead of taking arguments.
class Customize : public ShipModelFixture {
protected:
    void SetUp() override {
        ShipModelFixture::SetUp();
        PartRow("part_a");
        // The showcase: the hull's box runs from (0,0,0) to (1,1,0), so its centre is off the pivot.
        WriteResource("Object/Showcase/ship_Cruiser_1.json", R"({"type": "engine.Template", "root": {
            "name": "ship_Cruiser_1",
            "components": [{"type": "QXPackage.Vorlane.ShipOutfit", "fields": {
                "_customPartsAnchor": "model/aCustomize", "_customPartsMirrorXAnchor": "model/aCustomizeMirror"}}],
            "children": [{"name": "model", "children": [
                {"name": "hull", "components": [{"type": "engine.MeshRenderer", "fields": {"mesh": "Meshes/Test/tri"}}]},
                {"name": "aCustomize"}, {"name": "aCustomizeMirror", "transform": {"scale": [-1, 1, 1]}}]}]}})");
        auto row = Ship(ShipType::Cruiser, 1, 100, 10, 10);
        // This path has to match the resource written above, less its ".json" ending.
        row->_showcaseTemplate = "Object/Showcase/ship_Cruiser_1";
        design = std::make_shared<UnitData>(ShipType::Cruiser, 1, 0);
        // The map and the fixture share one object, so a test that changes design changes what a
        // lookup by ship id finds.
        user->_spaceUnitAll[design->_shipID] = design;
        auto* view = engine::SceneObject::Create("view");
        anchor = engine::SceneObject::Create("anchor", view->transform())->transform();
        // Off the origin, so a model merely left at the world's zero point would not pass for a
        // centred one.
        anchor->setPosition({5, 0, 0});
        customize = view->AddComponent<ShipCustomize>();
        customize->_anchor = anchor;
        ShipCustomize::_CurrentShip = design->_shipID;
        // The list is static and outlives a test. A listener left from an earlier one would still
        // write to that test's local counter, which is gone.
        ShipCustomize::_OnPartsListChange.RemoveAllListener();
    }
    std::shared_ptr<UnitData> design;
    engine::Transform* anchor = nullptr;
    ShipCustomize* customize = nullptr;
};

TEST_F(Customize, ADesignWithoutAPartRecordGetsAnEmptyOneKeptOnTheDesign) {
    design->_partList.reset();  // as an older save may hold it
    auto record = ShipCustomize::GetShipCustomize(design->_shipID);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->_shipId, design->_shipID);
    EXPECT_TRUE(record->_parts.empty());
    // Compares pointers, not contents: the new record must be the one the design holds, or later
    // edits to it would be lost.
    EXPECT_EQ(design->_partList, record);
    // An unknown id gives null; an empty record is made only for a design that exists.
    EXPECT_EQ(ShipCustomize::GetShipCustomize("ship_Patrol_9"), nullptr);
}

TEST_F(Customize, TheShowcaseIsPlacedWithItsPartsAndCentredOnTheAnchor) {
    design->_partList = std::make_shared<ShipCustomInfo>();
    design->_partList->_parts = {Part("part_a", 0, true)};
    ShipCustomize::Init();
    ASSERT_TRUE(ShipCustomize::_CurrentOutfit);
    EXPECT_EQ(ShipCustomize::_CurrentOutfit->transform()->parent(), anchor);
    EXPECT_EQ(ShipCustomize::_CurrentCustomizeData, design->_partList);
    EXPECT_EQ(ShipCustomize::_CurrentOutfit->_customPartsAnchor->childCount(), 1);
    // The single part record yields one child under each anchor, the plain and the mirrored.
    EXPECT_EQ(ShipCustomize::_CurrentOutfit->_customPartsMirrorXAnchor->childCount(), 1);
    glm::vec3 centre = Quenby::Layvex::Base::GetCenterPosition(ShipCustomize::_CurrentOutfit->transform(),
                                                               Quenby::Layvex::OrientType::Bound,
                                                               Quenby::Layvex::SpaceType::World);
    // The hull's centre lies at (0.5, 0.5, 0) from its pivot, so with no turn or scaling the pivot
    // has to end at (4.5, -0.5, 0) for the centre to meet the anchor at (5, 0, 0).
    EXPECT_NEAR(glm::length(centre - anchor->position()), 0, 1e-4f);
    EXPECT_TRUE(h.log.Contains("Center move "));
    // Opened again: one model, not two.
    ShipCustomize::Init();
    // Counting after a frame leaves room for an old model whose removal takes effect only at the
    // frame's end.
    h.Step();
    EXPECT_EQ(anchor->childCount(), 1);
}

TEST_F(Customize, NewPartsTakeTheNextNumberAndTheListChangeIsHeard) {
    ShipCustomize::Init();
    int heard = 0;
    ShipCustomize::_OnPartsListChange += QXPackage::QXListener<>(this, [&] { ++heard; });
    EXPECT_EQ(ShipCustomize::AppendNewPart("part_a")->_uId, 0);
    EXPECT_EQ(ShipCustomize::AppendNewPart("part_a")->_uId, 1);
    auto third = ShipCustomize::AppendNewPart("part_a");
    EXPECT_EQ(third->_uId, 2);
    EXPECT_EQ(third->_scale.x, 1);
    EXPECT_FALSE(third->_mirrorX);
    EXPECT_EQ(ShipCustomize::_CurrentOutfit->_customPartsAnchor->childCount(), 3);
    ShipCustomize::RemoveParts(2);
    // Removing 2 leaves 0 and 1, so the highest number plus one is 2 again.
    EXPECT_EQ(ShipCustomize::AppendNewPart("part_a")->_uId, 2);
    // Four additions and one removal, each heard once.
    EXPECT_EQ(heard, 5);
    ShipCustomize::_CurrentPartsUID = 1;
    // The selection is a part's unique number, not an index; the two agree here because 0, 1 and 2
    // were added in order.
    EXPECT_EQ(ShipCustomize::_CurrentParts(), design->_partList->_parts[1]);
}

TEST_F(Customize, AFlagshipShowcaseBeforeThePlayersDataShowsNothingAndDoesNotListen) {
    UserData::Instance.reset();
    auto* obj = engine::SceneObject::Create("warden");
    // Switched off until the anchor is set, so that the component is not enabled without it.
    obj->SetActive(false);
    auto* showcase = obj->AddComponent<UIWardenShowcase>();
    showcase->_showcase = engine::SceneObject::Create("anchor", obj->transform())->transform();
    obj->SetActive(true);
    EXPECT_EQ(showcase->_showcase->childCount(), 0);
    UserData::Instance = user;
    // With the data back, a showcase that had subscribed could now place a model; the count
    // staying at zero shows that it did not.
    GameState::_OnShipAssigned.Raise(ShipType::Warden);
    EXPECT_EQ(showcase->_showcase->childCount(), 0);
}

}  // namespace
