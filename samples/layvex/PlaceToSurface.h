// Puts an object onto the surface below it (along a direction) or onto a
// height plane, optionally turned to the surface. The layer mask is kept in
// the signatures but the casts meet every collider. Colliders added for a
// placement live only for that call.
#pragma once

#include <glm/glm.hpp>

#include <vector>

#include "engine/core/Object.h"
#include "samples/layvex/AlignMethod.h"
#include "samples/layvex/SurfaceType.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace Quenby::Layvex {

class PlaceToSurface {
public:
    static inline std::vector<engine::Ref<engine::SceneObject>> _attachCollider;

    static bool Attach(engine::SceneObject* obj, glm::vec3 dir, int mask, const glm::vec3& posOffset,
                       SurfaceType surfaceType, float surfaceHeight, AlignMethod alignMethod,
                       glm::vec3 upward, bool autoAttachCollider, float offsetHeight, bool forceToHeight);
    static void AddCollider(engine::Transform* t);
    static void RemoveCollider();
    // Placing without a given object does nothing here.
    static void ToGround(int mask, SurfaceType surfaceType, float surfaceHeight, AlignMethod alignMethod,
                         const glm::vec3& upward, bool autoAttachCollider, float offsetHeight,
                         bool forceToHeight);
    static void ToSceneCamera(int mask, SurfaceType surfaceType, float surfaceHeight, AlignMethod alignMethod,
                              const glm::vec3& upward, bool autoAttachCollider, float offsetHeight,
                              bool forceToHeight);
};

}  // namespace Quenby::Layvex
