// Random points in colliders, renderer bounds, component copies and the log
// switch that comes back with DebugRecovery.
#include <gtest/gtest.h>

#include "engine/core/Bounds.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/Harness.h"
#include "framework/DebugRecovery.h"
#include "framework/Utility.h"

namespace {

using QXPackage::Utility;

TEST(UtilityShapes, RandomPosStaysInsideTheTurnedScaledBox) {
    engine::testing::Harness h;
    // A fixed seed makes the 200 points the same on each run.
    engine::Random::InitState(3);
    auto* o = engine::SceneObject::Create("box");
    o->transform()->setLocalPosition({10, 0, 0});
    o->transform()->setLocalScale({2, 2, 2});
    o->transform()->setLocalEulerAngles({0, 90, 0});
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->center = {0, 0, 1};
    box->size = {1, 2, 4};
    for (int i = 0; i < 200; ++i) {
        glm::vec3 p = Utility::RandomPos(box);
        // InverseTransformPoint undoes the position, turn and scale, so the point can be held
        // against the collider's own numbers. Once the center is taken off, it must lie within
        // half the size on each axis: 0.5, 1 and 2. The small margin covers float rounding on the
        // way there and back.
        glm::vec3 local = o->transform()->InverseTransformPoint(p) - box->center;
        EXPECT_LE(std::abs(local.x), 0.5f + 1e-4f);
        EXPECT_LE(std::abs(local.y), 1.0f + 1e-4f);
        EXPECT_LE(std::abs(local.z), 2.0f + 1e-4f);
    }
}

TEST(UtilityShapes, FlatBoxIgnoresRotationAndScalesBySizeRatio) {
    engine::testing::Harness h;
    auto* o = engine::SceneObject::Create("flat");
    o->transform()->setLocalPosition({1, 2, 3});
    o->transform()->setLocalEulerAngles({0, 0, 45});
    auto* c = o->AddComponent<engine::BoxCollider2D>();
    c->offset = {1, 0};
    c->size = {4, 2};
    for (int i = 0; i < 100; ++i) {
        // The center is position plus offset, (2, 2), with the 45 degree turn left out. At ratio
        // 0.5 the size 4 by 2 shrinks to 2 by 1, giving x from 1 to 3 and y from 1.5 to 2.5. The z
        // is 0 even though the object stands at z 3.
        glm::vec3 p = Utility::getRandomPosFromCollider(c, 0.5f);
        EXPECT_TRUE(p.x >= 1 && p.x <= 3) << p.x;
        EXPECT_TRUE(p.y >= 1.5f && p.y <= 2.5f) << p.y;
        EXPECT_EQ(p.z, 0);
    }
}

TEST(UtilityShapes, UnionRendererBoundsHoldsThePositionAndActiveRenderers) {
    engine::testing::Harness h;
    auto* root = engine::SceneObject::Create("root");
    root->transform()->setLocalPosition({5, 0, 0});
    auto* child = engine::SceneObject::Create("child", root->transform());
    child->transform()->setLocalPosition({2, 0, 0});
    auto* mr = child->AddComponent<engine::MeshRenderer>();
    mr->mesh = std::make_shared<engine::Mesh>();
    // Two opposite corners are enough to give the mesh a box from -1 to 1 on each axis.
    mr->mesh->vertices = {{-1, -1, -1}, {1, 1, 1}};
    engine::Bounds b = Utility::UnionRendererBounds(root->transform());
    // The world box runs from the root (x 5) to the mesh (x 6 to 8), given from x 5.
    EXPECT_EQ(b.min(), glm::vec3(0, -1, -1));
    EXPECT_EQ(b.max(), glm::vec3(3, 1, 1));
    // With its only renderer disabled, nothing but the root's own position is left, so the box
    // shrinks to a point of size 0.
    mr->setEnabled(false);
    b = Utility::UnionRendererBounds(root->transform());
    EXPECT_EQ(b.size, glm::vec3(0));
}

TEST(UtilityShapes, CopyComponentCopiesEveryFieldOfTheExactType) {
    engine::testing::Harness h;
    auto* a = engine::SceneObject::Create("a");
    auto* box = a->AddComponent<engine::BoxCollider>();
    box->size = {3, 4, 5};
    auto* b = engine::SceneObject::Create("b");
    // The target has no collider beforehand: the call adds one, fills in its fields and returns it
    // with the source's type, so size can be read without a cast.
    auto* copy = Utility::CopyComponent(box, b);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->sceneObject(), b);
    EXPECT_EQ(copy->size, glm::vec3(3, 4, 5));
}

TEST(UtilityShapes, DebugRecoverySurvivesLoadsAndTurnsTheLogBackOn) {
    engine::testing::Harness h;
    auto* o = engine::SceneObject::Create("[Debug]");
    o->AddComponent<QXPackage::DebugRecovery>();
    // Adding the component is enough to move its object into the scene that outlives scene loads.
    EXPECT_EQ(o->scene(), engine::Runtime::Get().dontDestroyScene());
    // The log is switched off first, so finding it on at the end shows that the object's removal
    // switched it back.
    engine::Log::SetEnabled(false);
    engine::Destroy(o);
    // The check comes after a step, which gives the destroyed object time to be torn down.
    h.Step();
    EXPECT_TRUE(engine::Log::Enabled());
}

}  // namespace
