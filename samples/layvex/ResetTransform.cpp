/*
 * Writes identity values into the local transform of each object, so an object lines up with its
 * parent, not with the world. The lists must hold no null pointers.
 */
#include "samples/layvex/ResetTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Quenby::Layvex {

void ResetTransform::ResetPosition(const Objects& objs) {
    for (auto* o : objs) o->transform()->setLocalPosition(glm::vec3(0));
}

void ResetTransform::ReseRotation(const Objects& objs) {
    // The glm constructor takes w first, so this is no rotation.
    for (auto* o : objs) o->transform()->setLocalRotation(glm::quat(1, 0, 0, 0));
}

void ResetTransform::ResetScale(const Objects& objs) {
    for (auto* o : objs) o->transform()->setLocalScale(glm::vec3(1));
}

void ResetTransform::ResetAll(const Objects& objs) {
    ResetPosition(objs);
    ReseRotation(objs);
    ResetScale(objs);
}

}  // namespace Quenby::Layvex
