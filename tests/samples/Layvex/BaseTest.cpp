// Bounding boxes and reference points of the arranging tools: the union of an
// object's renderers (its own first, inactive ones left out, only the first
// when children do not count), the box of an object without renderers, local
// space (the size divided by the parent's x scale only), identical boxes of a
// selection counted once under the later index, moving an object by its box
// centre, and the settings asset's reset values.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/Harness.h"
#include "samples/Layvex/Base.h"
#include "samples/Layvex/PrefLayvex.h"

using namespace Quenby::Layvex;

namespace {

// A unit cube mesh from (0,0,0) to (1,1,1).
std::shared_ptr<engine::Mesh> Box() {
    // Two opposite corners are enough to fix the bounds; the third vertex only completes the
    // triangle. The pivot is at the box's lowest corner, half a unit from its centre on each axis,
    // which lets the tests tell Pivot from Bound.
    auto m = std::make_shared<engine::Mesh>();
    m->vertices = {{0, 0, 0}, {1, 1, 1}, {1, 0, 0}};
    m->triangles = {0, 1, 2};
    return m;
}

class LayvexBase : public ::testing::Test {
protected:
    void SetUp() override {
        // The settings are one shared instance, so it is dropped before and after each test to
        // keep a changed flag from reaching the next one.
        PrefLayvex::ClearInstance();
        PrefLayvex::Instance()->_includeChildrenInBoundCalc = true;
    }
    void TearDown() override { PrefLayvex::ClearInstance(); }
    engine::SceneObject* Drawn(const std::string& name, glm::vec3 at, engine::Transform* parent = nullptr) {
        auto* o = engine::SceneObject::Create(name, parent);
        // The position is relative to the parent, so a parent's offset and scale also apply to the
        // object.
        o->transform()->setLocalPosition(at);
        o->AddComponent<engine::MeshRenderer>()->mesh = Box();
        return o;
    }
    engine::testing::Harness h;
};

TEST_F(LayvexBase, AnObjectsBoxHoldsItsActiveRenderersOwnFirst) {
    auto* root = Drawn("root", {0, 0, 0});
    Drawn("child", {2, 0, 0}, root->transform());
    auto* hidden = Drawn("hidden", {10, 0, 0}, root->transform());
    hidden->SetActive(false);
    engine::Bounds b = Base::GetObjectBounds(root, SpaceType::World);
    EXPECT_EQ(b.min(), glm::vec3(0));
    // The child covers x from 2 to 3, which sets the maximum. The hidden object would have
    // stretched it to 11.
    EXPECT_EQ(b.max(), glm::vec3(3, 1, 1));
    // Children left out: only the object's own renderer.
    PrefLayvex::Instance()->_includeChildrenInBoundCalc = false;
    EXPECT_EQ(Base::GetObjectBounds(root, SpaceType::World).max(), glm::vec3(1));
}

TEST_F(LayvexBase, AnObjectWithoutRenderersIsAPointAtItsPosition) {
    auto* empty = engine::SceneObject::Create("empty");
    empty->transform()->setPosition({4, 5, 6});
    engine::Bounds b = Base::GetObjectBounds(empty, SpaceType::World);
    EXPECT_EQ(b.center, glm::vec3(4, 5, 6));
    EXPECT_EQ(b.size, glm::vec3(0));
}

TEST_F(LayvexBase, LocalSpaceDividesTheSizeByTheParentsXScaleOnly) {
    auto* parent = engine::SceneObject::Create("parent");
    parent->transform()->setPosition({10, 0, 0});
    parent->transform()->setLocalScale({2, 4, 4});
    auto* child = Drawn("child", {0, 0, 0}, parent->transform());
    engine::Bounds world = Base::GetObjectBounds(child, SpaceType::World);
    EXPECT_EQ(world.size, glm::vec3(2, 4, 4));
    engine::Bounds local = Base::GetObjectBounds(child, SpaceType::Local);
    // The world size (2, 4, 4) is divided by the parent's x scale of 2 on all three axes, giving
    // (1, 2, 2) and not a unit cube.
    EXPECT_EQ(local.size, glm::vec3(1, 2, 2));
    // The centre, unlike the size, is converted on each axis: world (11, 2, 2) less the parent's
    // (10, 0, 0) is (1, 2, 2), and dividing by (2, 4, 4) gives 0.5 throughout.
    EXPECT_NEAR(glm::length(local.center - glm::vec3(0.5f)), 0, 1e-5f);
    EXPECT_NEAR(glm::length(Base::GetCenterPosition(child->transform(), OrientType::Bound, SpaceType::Local) -
                            glm::vec3(0.5f)),
                0, 1e-5f);
    EXPECT_EQ(Base::GetCenterPosition(child->transform(), OrientType::Pivot, SpaceType::World),
              glm::vec3(10, 0, 0));
}

TEST_F(LayvexBase, IdenticalBoxesOfASelectionCountOnceUnderTheLaterIndex) {
    auto* a = Drawn("a", {0, 0, 0});
    auto* b = Drawn("b", {5, 0, 0});
    auto* c = Drawn("c", {0, 0, 0});
    std::vector<engine::Bounds> list;
    auto pairs = Base::GetBoundsIndexPair({a, b, c}, list, SpaceType::World, OrientType::Bound);
    ASSERT_EQ(pairs.size(), 2u);
    ASSERT_EQ(list.size(), 2u);
    // `a` and `c` have the same box. The entry keeps the place where `a` was met first but carries
    // the index of `c`, so callers must not expect the indices in ascending order.
    EXPECT_EQ(pairs[0].second, 2);
    EXPECT_EQ(pairs[1].second, 1);
    engine::Bounds all = Base::GetSelectObjectBounds({a, b, c}, OrientType::Bound);
    EXPECT_EQ(all.max(), glm::vec3(6, 1, 1));
    // An empty selection is allowed and gives a box of no size.
    EXPECT_EQ(Base::GetSelectObjectBounds({}, OrientType::Bound).size, glm::vec3(0));
    // This averages pivots, not boxes: (0 + 5) / 2 = 2.5, while the middle of the joint box would
    // be x = 3.
    EXPECT_EQ(Base::GetCenterOfPivot({a, b}), glm::vec3(2.5f, 0, 0));
}

TEST_F(LayvexBase, SettingTheCentreMovesTheObjectSoItsBoxCentreLandsThere) {
    auto* o = Drawn("o", {3, 0, 0});
    Base::SetCenterPosition(o->transform(), {0, 0, 0}, OrientType::Bound, SpaceType::World);
    EXPECT_NEAR(glm::length(Base::GetObjectBounds(o, SpaceType::World).center), 0, 1e-5f);
    // The box centre starts at (3.5, 0.5, 0.5), so the object shifts by the negative of that and
    // its pivot ends at -0.5 on each axis.
    EXPECT_EQ(o->transform()->position(), glm::vec3(-0.5f));
    // With Pivot the box plays no part, and the given point becomes the local position as it is.
    Base::SetCenterPosition(o->transform(), {1, 2, 3}, OrientType::Pivot, SpaceType::Local);
    EXPECT_EQ(o->transform()->localPosition(), glm::vec3(1, 2, 3));
}

TEST_F(LayvexBase, SettingsNeverSetUpTakeTheResetValues) {
    // SetUp has already created this instance and changed only `_includeChildrenInBoundCalc`, so
    // the fields checked here still hold the values it was created with.
    auto pref = PrefLayvex::Instance();
    EXPECT_TRUE(pref->_inited);
    EXPECT_EQ(pref->_inspectorSelectMode, -1);
    EXPECT_EQ(pref->_orientType, OrientType::Pivot);
    EXPECT_TRUE(pref->_attFilter->_rect);
    EXPECT_TRUE(pref->_attFilter2->_position);
    EXPECT_FALSE(pref->_attFilter2->_rotation);
    EXPECT_FLOAT_EQ(pref->_rotOffsetValue, 5);
}

}  // namespace
