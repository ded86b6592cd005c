// Cosmetic parts on a ship model: one object per part record placed as the
// record says and named by its unique number, mirrored parts twice under the
// two anchors, the one-entry lookup cache and its stale entry, removal,
// mirror copies, highlights, and a part whose row is missing.
#include <gtest/gtest.h>

#include "tests/game/ShipModelFixture.h"

using namespace gametest;

namespace {

class Outfit : public ShipModelFixture {
protected:
    void SetUp() override {
        ShipModelFixture::SetUp();
        PartRow("part_a");
        PartRow("part_b");
        ship = MakeShip();
        info = std::make_shared<ShipCustomInfo>();
        info->_shipId = "ship_Cruiser_1";
    }
    engine::Transform* Anchor() { return ship.outfit->_customPartsAnchor.get(); }
    engine::Transform* Mirror() { return ship.outfit->_customPartsMirrorXAnchor.get(); }
    ShipObject ship;
    std::shared_ptr<ShipCustomInfo> info;
};

TEST_F(Outfit, PartsArePlacedAsTheirRecordsSayAndNamedByTheirNumber) {
    auto a = Part("part_a", 0);
    a->_pos = {1, 2, 3};
    a->_rot = {0, 90, 0};
    a->_scale = {2, 2, 2};
    info->_parts = {a, Part("part_b", 4, true)};
    ship.outfit->InitCustomizeData(info);
    ASSERT_EQ(Anchor()->childCount(), 2);
    auto* first = Anchor()->GetChild(0);
    EXPECT_EQ(first->sceneObject()->name(), "0");
    EXPECT_EQ(first->localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(first->localScale(), glm::vec3(2));
    EXPECT_NEAR(first->localEulerAngles().y, 90, 1e-3f);
    // The mirrored part exists twice, once under each anchor, with the same name.
    ASSERT_EQ(Mirror()->childCount(), 1);
    EXPECT_EQ(Mirror()->GetChild(0)->sceneObject()->name(), "4");
    engine::Transform* mirror = nullptr;
    EXPECT_EQ(ship.outfit->GetPartTransform(4, mirror), Anchor()->GetChild(1));
    EXPECT_EQ(mirror, Mirror()->GetChild(0));
    EXPECT_EQ(ship.outfit->GetPartMirrorTransform(0), nullptr);
}

TEST_F(Outfit, RebuildingReplacesEveryPartAndNoRecordLeavesNone) {
    info->_parts = {Part("part_a", 0, true)};
    ship.outfit->InitCustomizeData(info);
    ship.outfit->PartsUpdate();
    EXPECT_EQ(Anchor()->childCount(), 1);
    EXPECT_EQ(Mirror()->childCount(), 1);
    ship.outfit->InitCustomizeData(nullptr);
    EXPECT_EQ(Anchor()->childCount(), 0);
    EXPECT_EQ(Mirror()->childCount(), 0);
}

TEST_F(Outfit, TheLookupCacheIsUsedUntilThePartsAreRebuilt) {
    info->_parts = {Part("part_a", 1, true)};
    ship.outfit->InitCustomizeData(info);
    engine::Transform* mirror = nullptr;
    auto* found = ship.outfit->GetCustomizeParts(1, mirror);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(ship.outfit->_cachedPartsUid, 1);
    // Renamed behind its back: the cached pair is still returned without a search.
    found->sceneObject()->setName("x");
    EXPECT_EQ(ship.outfit->GetCustomizeParts(1, mirror), found);
    EXPECT_EQ(mirror, Mirror()->GetChild(0));
    // Rebuilt: the cached object is gone, so the new one is found.
    ship.outfit->PartsUpdate();
    auto* fresh = ship.outfit->GetCustomizeParts(1, mirror);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, found);
    EXPECT_EQ(ship.outfit->GetCustomizeParts(7, mirror), nullptr);
    EXPECT_EQ(mirror, nullptr);
}

TEST_F(Outfit, RemovingMirroringAndHighlighting) {
    info->_parts = {Part("part_a", 0), Part("part_b", 1)};
    ship.outfit->InitCustomizeData(info);
    info->_parts[0]->_mirrorX = true;
    ASSERT_NE(ship.outfit->MakeMirrorObject(0), nullptr);
    ship.outfit->MakeMirrorObject(0);  // made again, not twice
    EXPECT_EQ(Mirror()->childCount(), 1);
    ship.outfit->HighlightParts(0);
    engine::Transform* mirror = nullptr;
    auto* part = ship.outfit->GetPartTransform(0, mirror);
    EXPECT_NE(part->sceneObject()->GetComponent<Outline>(), nullptr);
    EXPECT_NE(mirror->sceneObject()->GetComponent<Outline>(), nullptr);
    ship.outfit->DisableAllHighlight();
    EXPECT_EQ(part->sceneObject()->GetComponent<Outline>(), nullptr);
    ship.outfit->RemoveMirrorObject(0);
    EXPECT_EQ(ship.outfit->GetPartMirrorTransform(0), nullptr);
    ship.outfit->RemoveObject(1);
    EXPECT_EQ(ship.outfit->GetPartTransform(1, mirror), nullptr);
    EXPECT_EQ(Anchor()->childCount(), 1);
}

TEST_F(Outfit, APartWithoutARowIsLeftOutWithALogLine) {
    info->_parts = {Part("part_gone", 0), Part("part_a", 1)};
    ship.outfit->InitCustomizeData(info);
    EXPECT_EQ(Anchor()->childCount(), 1);
    EXPECT_TRUE(h.log.Contains("part 0 (part_gone) has no row or template"));
    EXPECT_EQ(info->_parts.size(), 2u);  // the saved design keeps it
}

}  // namespace
