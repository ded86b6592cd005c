// Placing, resetting, clearing and filling scene transforms, and ordering them by
// their place in the hierarchy.
#pragma once

#include <glm/glm.hpp>

#include <string>

namespace engine {
class SceneObject;
class Transform;
class RectTransform;
}  // namespace engine

namespace QXPackage {

struct TransformExtension {
    // Local scale 1, local Euler angles 0, local position 0, in this order.
    static void Reset(engine::Transform* trans);
    static void MatchLocalCoodi(engine::Transform* trans, const engine::Transform* target);
    static void MatchCoodiExceptScale(engine::Transform* trans, const engine::Transform* target);
    // World position and rotation; the scale as the target's world scale (uniform under a parent).
    static void MatchCoodi(engine::Transform* trans, const engine::Transform* target);
    static engine::Transform* SetParentAndPosRot(engine::Transform* trans, engine::Transform* parent,
                                                 const glm::vec3& pos, const glm::vec3& rot);
    static engine::RectTransform* SetParentAndAnchoredPos(engine::RectTransform* trans,
                                                          engine::Transform* parent, const glm::vec2& pos);
    static engine::Transform* InstanceAndReset(engine::Transform* trans, engine::Transform* parent,
                                               const glm::vec3& pos);
    // Destroys every child, last first (at the end of the frame, or at once).
    static void Clear(engine::Transform* trans);
    static void ClearImmediate(engine::Transform* trans);
    static void DisableChild(engine::Transform* trans);
    // -1 when a comes first in the hierarchy, 1 when b does, 0 for the same transform.
    static int CompareHierchyIndex(const engine::Transform* a, const engine::Transform* b);
    // Makes the holder hold one copy of the template; with dontTouchSameObj, children
    // named like the template are kept (reactivated and reset) and the others destroyed.
    static engine::SceneObject* FillObject(engine::Transform* holder, const engine::SceneObject* templ,
                                           bool dontTouchSameObj = false);
    static engine::SceneObject* FillObjectFromAssetBundle(engine::Transform* holder,
                                                          const engine::SceneObject* templ,
                                                          bool dontTouchSameObj = false);
    // Like FillObject, but a new copy goes beside the children (unless dontTouchSameObj)
    // and its own object takes the named layer.
    static engine::SceneObject* AttachObject(engine::Transform* holder, const engine::SceneObject* templ,
                                             const std::string& layerName, bool dontTouchSameObj = false);
};

struct RectTransformExtension {
    static void AnchoredPositionX(engine::RectTransform* transA, float x);
    static void AnchoredPositionY(engine::RectTransform* transA, float y);
    static void AnchoredPositionXOffset(engine::RectTransform* transA, float xOffset);
    static void AnchoredPositionYOffset(engine::RectTransform* transA, float yOffset);
};

}  // namespace QXPackage
