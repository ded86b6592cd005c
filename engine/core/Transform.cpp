/*
 * Keeps the parent and child links of scene objects and converts between local and world space.
 * Only local position, rotation and scale are stored; world values are computed up the parent
 * chain on each call, and world setters turn their input into local values. An object without a
 * parent is listed among its scene's roots instead, so changes of parent keep both lists in step
 * through the Runtime. Moved transforms gather in a shared list that TakeMoved empties.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/MathUtil.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

ENGINE_REFLECT(Transform) {}

// The parent and child links are not copied; a clone has to be placed in the tree by its creator.
Transform::Transform(const Transform& other)
    : Component(other),
      _localPosition(other._localPosition),
      _localRotation(other._localRotation),
      _localScale(other._localScale) {}

Transform::~Transform() {
    // A mark equal to the current epoch means this transform is in the pending list. It must leave
    // before it dies, and other transforms are spared the search.
    if (s_moved && _movedMark == s_moveEpoch) std::erase(*s_moved, this);
}

std::vector<Transform*> Transform::TakeMoved() {
    if (!s_moved) s_moved = new std::vector<Transform*>();
    std::vector<Transform*> out;
    out.swap(*s_moved);
    // Raising the epoch makes all marks of the taken list stale at once, without visiting each
    // transform.
    ++s_moveEpoch;
    return out;
}

glm::quat Transform::FromEuler(const glm::vec3& degrees) {
    return QuatFromEulerDegrees(degrees);
}
glm::vec3 Transform::ToEuler(const glm::quat& q) {
    return EulerDegreesFromQuat(q);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= int(_children.size())) return nullptr;
    return _children[index];
}

// Leaves the object in neither a child list nor the roots, so the caller must place it next.
void Transform::DetachFromParent() {
    if (_parent) std::erase(_parent->_children, this);
    _parent = nullptr;
    Moved();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // A cycle would make every walk up the parent chain endless, so such a request is ignored.
    for (Transform* p = parent; p; p = p->_parent)
        if (p == this) return;  // never under its own descendant
    SceneObject* self = sceneObject();
    bool wasActive = self->activeInHierarchy();
    // The world pose must be read before the links change, as it is computed through the old
    // parent.
    glm::vec3 wp = position();
    glm::quat wr = rotation();
    glm::vec3 ws = lossyScale();
    auto& rt = Runtime::Get();
    if (_parent)
        DetachFromParent();
    else
        rt.RemoveRoot(self);
    _parent = parent;
    Moved();
    if (parent) {
        parent->_children.push_back(this);
        // Scene and prototype flag are stored on each object, so the new parent's values are
        // written to the whole branch.
        std::vector<Transform*> stack{this};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            t->sceneObject()->_scene = parent->sceneObject()->_scene;
            t->sceneObject()->_prototype = parent->sceneObject()->_prototype;
            for (auto* c : t->_children) stack.push_back(c);
        }
    } else {
        rt.MoveToRoot(self, rt.activeScene() ? rt.activeScene() : rt.dontDestroyScene());
    }
    if (worldPositionStays) {
        setPosition(wp);
        setRotation(wr);
        // Dividing by the parent's scale undoes it: world 6 under a parent of 2 gives local 3. An
        // axis where the parent is 0 takes the world value, which avoids a division by zero.
        glm::vec3 ps = parent ? parent->lossyScale() : glm::vec3(1);
        setLocalScale(
            glm::vec3(ps.x ? ws.x / ps.x : ws.x, ps.y ? ws.y / ps.y : ws.y, ps.z ? ws.z / ps.z : ws.z));
    }
    // Compared only after the move is complete, so hooks see the new parent and pose, and run only
    // if the activity changed.
    bool nowActive = self->activeInHierarchy();
    if (wasActive && !nowActive) rt.Deactivate(self);
    if (!wasActive && nowActive) rt.Activate(self);
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* list = nullptr;
    if (_parent) {
        list = &_parent->_children;
    } else if (sceneObject()->scene()) {
        auto& roots = sceneObject()->scene()->roots();
        auto it = std::find(roots.begin(), roots.end(), sceneObject());
        return it == roots.end() ? 0 : int(it - roots.begin());
    }
    if (!list) return 0;
    auto it = std::find(list->begin(), list->end(), this);
    return it == list->end() ? 0 : int(it - list->begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) {
        // A root object moves among its scene's roots.
        Scene* scene = sceneObject()->scene();
        if (!scene) return;
        auto& roots = scene->_roots;
        std::erase(roots, sceneObject());
        // The index is clamped after the removal, so it is the final position: in A, B, C, moving
        // A to 2 leaves B, C and gives B, C, A. Negative values go to the front.
        index = std::clamp(index, 0, int(roots.size()));
        roots.insert(roots.begin() + index, sceneObject());
        return;
    }
    auto& list = _parent->_children;
    std::erase(list, this);
    index = std::clamp(index, 0, int(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    // The count is one past the last place, and SetSiblingIndex clamps it once this transform is
    // taken out.
    if (_parent)
        SetSiblingIndex(int(_parent->_children.size()));
    else if (sceneObject()->scene())
        SetSiblingIndex(int(sceneObject()->scene()->roots().size()));
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    // Each turn goes one level down: "Arm/Hand" looks for "Arm" here, then "Hand" below it. The
    // first child with a matching name is taken without trying later ones of that name, and an
    // empty path returns this transform.
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto* c : cur->_children)
            if (c->sceneObject()->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

bool Transform::IsChildOf(const Transform* other) const {
    // Starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->_parent)
        if (t == other) return true;
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

glm::mat4 Transform::localToWorldMatrix() const {
    // Read from right to left: a point is scaled, rotated, moved, and then taken through the
    // parent.
    glm::mat4 local = glm::translate(glm::mat4(1), _localPosition) * glm::mat4_cast(_localRotation) *
                      glm::scale(glm::mat4(1), _localScale);
    return _parent ? _parent->localToWorldMatrix() * local : local;
}

glm::vec3 Transform::position() const {
    return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::setPosition(const glm::vec3& p) {
    setLocalPosition(_parent ? _parent->InverseTransformPoint(p) : p);
}

glm::quat Transform::rotation() const {
    return _parent ? _parent->rotation() * _localRotation : _localRotation;
}

void Transform::setRotation(const glm::quat& q) {
    // The parent's inverse goes on the left so that rotation(), which multiplies parent by local,
    // gives q again.
    setLocalRotation(_parent ? glm::inverse(_parent->rotation()) * q : q);
}

glm::vec3 Transform::lossyScale() const {
    // Multiplied axis by axis without regard to rotation, so it is inexact below a rotated parent
    // with uneven scale.
    return _parent ? _parent->lossyScale() * _localScale : _localScale;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1));
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& up) {
    glm::vec3 dir = target - position();
    // A target at nearly the same place gives no direction to normalize, so the rotation stays as
    // it was.
    if (glm::length(dir) < 1e-6f) return;
    setRotation(glm::quatLookAtLH(glm::normalize(dir), up));
}

}  // namespace engine
