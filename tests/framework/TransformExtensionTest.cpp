// Placing, clearing and filling transforms, and the hierarchy order.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/testing/Harness.h"
#include "framework/TransformExtension.h"

namespace {

using QXPackage::TransformExtension;

engine::SceneObject* Child(const std::string& name, engine::SceneObject* parent) {
    return engine::SceneObject::Create(name, parent->transform());
}

// The order is that of a walk down the tree, parents before their children: a, a0, a1, a1x, b. The
// result is -1, 0 or 1.
TEST(TransformExtension, CompareHierchyIndexOrdersByPlaceInTheHierarchy) {
    engine::testing::Harness h;
    auto* a = engine::SceneObject::Create("a");
    auto* b = engine::SceneObject::Create("b");
    auto* a0 = Child("a0", a);
    auto* a1 = Child("a1", a);
    auto* a1x = Child("a1x", a1);
    EXPECT_EQ(TransformExtension::CompareHierchyIndex(a->transform(), a0->transform()), -1);
    EXPECT_EQ(TransformExtension::CompareHierchyIndex(a0->transform(), a->transform()), 1);
    EXPECT_EQ(TransformExtension::CompareHierchyIndex(a1->transform(), a1->transform()), 0);
    // Depth does not decide. a1x is compared through its ancestor a1, which comes after a0, and in
    // the next line through a, which comes before b.
    EXPECT_EQ(TransformExtension::CompareHierchyIndex(a1x->transform(), a0->transform()), 1);
    EXPECT_EQ(TransformExtension::CompareHierchyIndex(a1x->transform(), b->transform()), -1);
}

TEST(TransformExtension, FillObjectLeavesOneNewChildAfterTheFrame) {
    engine::testing::Harness h;
    auto* holder = engine::SceneObject::Create("holder");
    for (int i = 0; i < 3; ++i) Child("old" + std::to_string(i), holder);
    auto* templ = engine::SceneObject::Create("Icon");
    // An offset on the template makes it visible below that the new child is moved to the holder's
    // origin.
    templ->transform()->setLocalPosition({4, 5, 6});
    auto* filled = TransformExtension::FillObject(holder->transform(), templ);
    ASSERT_NE(filled, nullptr);
    EXPECT_EQ(filled->name(), "Icon");
    EXPECT_EQ(filled->transform()->localPosition(), glm::vec3(0));
    // The old children are only marked for destruction by FillObject and go during the frame, so
    // the count is right only after a Step.
    h.Step();
    ASSERT_EQ(holder->transform()->childCount(), 1);
    EXPECT_EQ(holder->transform()->GetChild(0)->sceneObject(), filled);
}

// With the last argument true, children named like the template are kept, and a "(clone)" ending
// does not matter. The first match is switched on, moved to the origin and returned; children with
// other names are destroyed.
TEST(TransformExtension, FillObjectKeepingSameObjectsReusesMatchingChildren) {
    engine::testing::Harness h;
    auto* holder = engine::SceneObject::Create("holder");
    auto* other = Child("Other", holder);
    auto* same = Child("Icon(clone)", holder);
    same->SetActive(false);
    same->transform()->setLocalPosition({1, 1, 1});
    auto* same2 = Child("Icon", holder);
    auto* templ = engine::SceneObject::Create("Icon");
    // A Ref reads as none once its object is destroyed, while the plain pointer could no longer be
    // used to ask.
    engine::Ref<engine::SceneObject> otherRef(other);
    auto* kept = TransformExtension::FillObject(holder->transform(), templ, true);
    EXPECT_EQ(kept, same);
    EXPECT_TRUE(same->activeSelf());
    EXPECT_EQ(same->transform()->localPosition(), glm::vec3(0));
    h.Step();
    EXPECT_FALSE(otherRef);
    EXPECT_EQ(holder->transform()->childCount(), 2);
    // Both matches survive and keep their order, although only the first is returned.
    EXPECT_EQ(holder->transform()->GetChild(1)->sceneObject(), same2);
}

// Without a template both calls return before they touch the holder. The Step matters here, since
// a destruction that was merely requested would not show in the child count until then.
TEST(TransformExtension, MissingTemplateTouchesNothing) {
    engine::testing::Harness h;
    auto* holder = engine::SceneObject::Create("holder");
    Child("keep", holder);
    EXPECT_EQ(TransformExtension::FillObject(holder->transform(), nullptr), nullptr);
    EXPECT_EQ(TransformExtension::AttachObject(holder->transform(), nullptr, "UI"), nullptr);
    h.Step();
    EXPECT_EQ(holder->transform()->childCount(), 1);
}

TEST(TransformExtension, AttachObjectAddsBesideTheChildren) {
    engine::testing::Harness h;
    auto* holder = engine::SceneObject::Create("holder");
    Child("keep", holder);
    auto* templ = engine::SceneObject::Create("Icon");
    Child("inner", templ)->setLayer(3);
    auto* added = TransformExtension::AttachObject(holder->transform(), templ, "Default");
    h.Step();
    EXPECT_EQ(holder->transform()->childCount(), 2);
    EXPECT_EQ(added->layer(), 0);
    // The layer name is applied to the added object alone; the child inside it keeps the layer it
    // had in the template.
    EXPECT_EQ(added->transform()->GetChild(0)->sceneObject()->layer(), 3);
}

TEST(TransformExtension, ResetAndClearImmediate) {
    engine::testing::Harness h;
    auto* o = engine::SceneObject::Create("o");
    o->transform()->setLocalPosition({1, 2, 3});
    o->transform()->setLocalScale({2, 2, 2});
    o->transform()->setLocalEulerAngles({0, 90, 0});
    TransformExtension::Reset(o->transform());
    EXPECT_EQ(o->transform()->localPosition(), glm::vec3(0));
    EXPECT_EQ(o->transform()->localScale(), glm::vec3(1));
    // The length of the three angles together is near 0 only if each of them is. The tolerance
    // allows for rounding in the rotation.
    EXPECT_NEAR(glm::length(o->transform()->localEulerAngles()), 0.0f, 1e-4f);
    Child("a", o);
    Child("b", o);
    // No Step follows: unlike the clearing done by FillObject, this one takes the children away at
    // once.
    TransformExtension::ClearImmediate(o->transform());
    EXPECT_EQ(o->transform()->childCount(), 0);
}

TEST(TransformExtension, MatchCoodiUnderAParentUsesAUniformScale) {
    engine::testing::Harness h;
    auto* target = engine::SceneObject::Create("target");
    target->transform()->setLocalScale({2, 2, 2});
    target->transform()->setLocalPosition({3, 0, 0});
    auto* parent = engine::SceneObject::Create("parent");
    parent->transform()->setLocalScale({4, 4, 4});
    auto* t = Child("t", parent);
    TransformExtension::MatchCoodi(t->transform(), target->transform());
    // The position is matched in world space. Under a parent scaled by 4 the local x has to be 3 /
    // 4 = 0.75 for the object to stand at 3.
    EXPECT_NEAR(t->transform()->position().x, 3.0f, 1e-4f);
    // The local scale makes up for the parent: the target's 2 divided by the parent's 4 is 0.5.
    EXPECT_NEAR(t->transform()->localScale().x, 0.5f, 1e-5f);
}

}  // namespace
