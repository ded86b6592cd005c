// Rays into the world: where a ray meets a plane, and a camera's screen ray
// picking colliders by layer (camera and physics share one ray type).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Plane.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"

namespace {

TEST(PlaneRaycast, MeetsInFrontOnlyAndNeverWhenParallel) {
    struct Case {
        const char* name;
        engine::Plane plane;
        engine::Ray ray;
        bool hit;
        // Distance along the ray to the plane, which is also filled in for a miss: -5 when the
        // plane lies behind the start, 0 when the ray is parallel.
        float enter;
    };
    // In the slanted case the ray drops 1/√2 per unit of length, so falling 3 takes 3√2, about
    // 4.24. The raised plane passes through height 2, so a start at 10 gives 8.
    const Case cases[] = {
        {"straight down onto the ground", {{0, 1, 0}, {0, 0, 0}}, {{1, 10, 2}, {0, -1, 0}}, true, 10},
        {"slanted",
         {{0, 1, 0}, {0, 0, 0}},
         {{0, 3, 0}, glm::normalize(glm::vec3(0, -1, 1))},
         true,
         3 * std::sqrt(2.0f)},
        {"a raised plane", {{0, 1, 0}, {5, 2, 5}}, {{0, 10, 0}, {0, -1, 0}}, true, 8},
        {"the normal's length does not count", {{0, 4, 0}, {0, 0, 0}}, {{0, 6, 0}, {0, -1, 0}}, true, 6},
        {"from below", {{0, 1, 0}, {0, 0, 0}}, {{0, -2, 0}, {0, 1, 0}}, true, 2},
        {"pointing away", {{0, 1, 0}, {0, 0, 0}}, {{0, 5, 0}, {0, 1, 0}}, false, -5},
        {"parallel", {{0, 1, 0}, {0, 0, 0}}, {{0, 5, 0}, {1, 0, 0}}, false, 0},
    };
    for (const Case& c : cases) {
        // The starting value matches no expected distance, so a Raycast that leaves it untouched
        // fails, even in the cases that miss.
        float enter = 99;
        EXPECT_EQ(c.plane.Raycast(c.ray, enter), c.hit) << c.name;
        EXPECT_NEAR(enter, c.enter, 1e-4f) << c.name;
    }
}

TEST(CameraRayPicking, TheScreenPointOfAnObjectPicksItsColliderOnTheMaskedLayer) {
    engine::testing::Harness h;
    auto* camObj = engine::SceneObject::Create("Cam");
    camObj->transform()->setPosition({0, 20, -15});
    camObj->transform()->setEulerAngles({50, 0, 0});
    auto* cam = camObj->AddComponent<engine::Camera>();

    auto* unit = engine::SceneObject::Create("Unit");
    unit->transform()->setPosition({3, 0, 4});
    unit->setLayer(8);
    unit->AddComponent<engine::SphereCollider>();
    auto* planet = engine::SceneObject::Create("Planet");
    planet->transform()->setPosition({-4, 0, -2});
    planet->setLayer(9);
    planet->AddComponent<engine::BoxCollider>();

    // Goes from the world to the screen and back: the object's centre becomes a screen point, and
    // the ray through that point must meet the object's collider. No frame runs after the objects
    // are placed, so the query has to see positions and layers as they were just set.
    for (auto* target : {unit, planet}) {
        glm::vec3 s = cam->WorldToScreenPoint(target->transform()->position());
        engine::Ray ray = cam->ScreenPointToRay({s.x, s.y});
        engine::RaycastHit hit;
        // Without a mask the nearest collider counts, so this also shows that neither object hides
        // the other from the camera.
        ASSERT_TRUE(engine::Physics::Raycast(ray.origin, ray.direction, hit, 1000)) << target->name();
        EXPECT_EQ(hit.transform, target->transform());
        // The mask holds one bit per layer: 1 << 8 is 256 for the unit, 1 << 9 is 512 for the
        // planet. The same ray must miss with the other's bit and hit with its own.
        int otherLayer = target == unit ? 9 : 8;
        EXPECT_FALSE(engine::Physics::Raycast(ray.origin, ray.direction, hit, 1000, 1 << otherLayer))
            << target->name() << " is not on the other layer";
        EXPECT_TRUE(engine::Physics::Raycast(ray.origin, ray.direction, hit, 1000, 1 << target->layer()));
    }
}

}  // namespace
