// Boxes and reference points of objects and selections, which every arranging
// operation measures with.
#include "engine/testing/ResourceFolder.h"
#include "samples/layvex/Base.h"

#include "tests/samples/ArrangeWorld.h"

namespace arrange_test {
namespace {

using Quenby::Layvex::Base;
using Quenby::Layvex::OrientType;
using Quenby::Layvex::SpaceType;

class BoundsTest : public ArrangeWorld {};

TEST_F(BoundsTest, AnObjectWithoutRenderersIsAPointAtItsPosition) {
    auto* parent = Empty("P", {10, 0, 0});
    // The position given is in world space: under a parent at x = 10, a child at x = 12 has the
    // local x of 2 expected below.
    auto* o = Empty("O", {12, 3, 0}, parent);
    auto world = Base::GetObjectBounds(o, SpaceType::World);
    EXPECT_THAT(world.center, Near3(glm::vec3(12, 3, 0), 1e-5f));
    EXPECT_EQ(world.size, glm::vec3(0));
    EXPECT_THAT(Base::GetObjectBounds(o, SpaceType::Local).center, Near3(glm::vec3(2, 3, 0), 1e-5f));
}

TEST_F(BoundsTest, ChildrenCountOnlyWhenTheSettingSaysSo) {
    auto* withOwn = Box("A", {0, 0, 0}, glm::vec3(2));
    Box("A1", {10, 0, 0}, glm::vec3(2), withOwn);
    auto* withoutOwn = Empty("B", {0, 0, 0});
    Box("B1", {5, 0, 0}, glm::vec3(4), withoutOwn);
    Box("B2", {-5, 0, 0}, glm::vec3(4), withoutOwn);

    // A covers x from -1 to 1 and A1 from 9 to 11, so together they reach from -1 to 11, which is
    // 12 wide. On y and z both cover the same 2 units.
    EXPECT_THAT(Base::GetObjectBounds(withOwn, SpaceType::World).size, Near3(glm::vec3(12, 2, 2), 1e-5f));
    pref()._includeChildrenInBoundCalc = false;
    auto own = Base::GetObjectBounds(withOwn, SpaceType::World);
    EXPECT_THAT(own.center, Near3(glm::vec3(0), 1e-5f));
    EXPECT_THAT(own.size, Near3(glm::vec3(2), 1e-5f));
    // B has no renderer of its own, so with children left out its box falls back to the first
    // renderer below it. That is B1 at x = 5 alone, not joined with B2; the order of the children
    // decides.
    auto firstBelow = Base::GetObjectBounds(withoutOwn, SpaceType::World);
    EXPECT_THAT(firstBelow.center, Near3(glm::vec3(5, 0, 0), 1e-5f));
    EXPECT_THAT(firstBelow.size, Near3(glm::vec3(4), 1e-5f));
}

// Without the settings asset the operations still measure, with the reset
// values (children counted), and the stand-in is logged once.
TEST_F(BoundsTest, AMissingSettingsAssetIsLoggedAndTheResetValuesStandIn) {
    engine::testing::ResourceFolder empty;
    // The cached settings are dropped after the empty folder is in place. With the cache still
    // filled, or dropped while the asset could be found, the fallback would never run.
    Quenby::Layvex::PrefLayvex::_Instance.reset();
    auto* parent = Box("A", {0, 0, 0}, glm::vec3(2));
    Box("A1", {10, 0, 0}, glm::vec3(2), parent);
    EXPECT_THAT(Base::GetObjectBounds(parent, SpaceType::World).size, Near3(glm::vec3(12, 2, 2), 1e-5f));
    Base::GetObjectBounds(parent, SpaceType::World);
    int told = 0;
    for (const auto& line : h.log.Lines())
        if (line.text.find("arranging settings") != std::string::npos) ++told;
    EXPECT_EQ(told, 1);
    // The expected values come from ResetPref itself and not from constants, so the test still
    // holds when the defaults change.
    Quenby::Layvex::PrefLayvex reset;
    reset.ResetPref();
    const auto& stood = pref();
    EXPECT_TRUE(stood._inited);
    EXPECT_EQ(stood._orientType, reset._orientType);
    EXPECT_EQ(stood._spaceType, reset._spaceType);
    EXPECT_EQ(stood._copyWhenChildrenNoExist, reset._copyWhenChildrenNoExist);
    EXPECT_EQ(stood._includeChildrenInBoundCalc, reset._includeChildrenInBoundCalc);
}

TEST_F(BoundsTest, LocalSizeIsDividedByTheParentsXScaleOnEveryAxis) {
    auto* parent = Empty("P");
    parent->transform()->setLocalScale({2, 4, 8});
    auto* o = Box("O", {0, 0, 0}, glm::vec3(1), parent);
    EXPECT_THAT(Base::GetObjectBounds(o, SpaceType::World).size, Near3(glm::vec3(2, 4, 8), 1e-5f));
    // The world size (2, 4, 8) is divided by 2, the parent's x scale, on all three axes, which
    // gives (1, 2, 4). The uneven parent scale is needed to tell this from a division axis by
    // axis, which would give (1, 1, 1).
    EXPECT_THAT(Base::GetObjectBounds(o, SpaceType::Local).size, Near3(glm::vec3(1, 2, 4), 1e-5f));
}

TEST_F(BoundsTest, IdenticalBoxesCountOnceUnderTheLaterIndex) {
    auto* a = Box("A", {0, 0, 0});
    auto* b = Box("B", {3, 0, 0});
    auto* c = Box("C", {0, 0, 0});
    std::vector<engine::Bounds> list;
    auto map = Base::GetBoundsIndexPair({a, b, c}, list, SpaceType::World, OrientType::Bound);
    ASSERT_EQ(list.size(), 2u);
    // The box shared by A and C keeps the first place in the list, but its index is that of C, the
    // later object. An operation that looks up the object of this box therefore moves C and not A.
    EXPECT_EQ(Base::IndexOf(map, list[0]), 2);
    EXPECT_EQ(Base::IndexOf(map, list[1]), 1);
}

TEST_F(BoundsTest, AnEmptySelectionIsAPointAtTheOrigin) {
    // With nothing selected there is no first box to start from, so the result has to be a defined
    // zero box.
    auto box = Base::GetSelectObjectBounds({}, OrientType::Bound);
    EXPECT_EQ(box.center, glm::vec3(0));
    EXPECT_EQ(box.size, glm::vec3(0));
}

TEST_F(BoundsTest, MovingByTheBoxCentreKeepsThePivotOffset) {
    auto* parent = Empty("P", {1, 2, 3});
    parent->transform()->setLocalScale(glm::vec3(2));
    // The mesh sits 1 unit right of the pivot.
    auto* o = Box("O", {0, 0, 0}, glm::vec3(1), parent, {1, 0, 0});
    for (auto space : {SpaceType::World, SpaceType::Local}) {
        for (auto orient : {OrientType::Bound, OrientType::Pivot}) {
            // Writing and reading back with the same pair of settings must return the same point,
            // wherever the pass before left the object.
            Base::SetCenterPosition(o->transform(), {4, 5, 6}, orient, space);
            EXPECT_THAT(Base::GetCenterPosition(o->transform(), orient, space),
                        Near3(glm::vec3(4, 5, 6), 1e-4f))
                << int(orient) << " " << int(space);
        }
    }
    // The mesh offset of 1 is doubled by the parent's scale, so the box centre lies 2 world units
    // right of the pivot. To bring the centre to x = 4 the pivot has to go to 2.
    Base::SetCenterPosition(o->transform(), {4, 5, 6}, OrientType::Bound, SpaceType::World);
    EXPECT_THAT(Pos(o), Near3(glm::vec3(2, 5, 6), 1e-4f));
}

}  // namespace
}  // namespace arrange_test
