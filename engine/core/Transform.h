// Position, rotation and scale of a scene object relative to its parent, and the
// ordered list of its children. Euler angles are in degrees and applied in the
// order Z, then X, then Y (roll, pitch, yaw); +Y is up and +Z forward.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Transform : public Component {
public:
    static constexpr std::string_view ClassName = "engine.Transform";

    Transform() = default;
    Transform(const Transform& other);
    ~Transform() override;

    Transform* parent() const { return _parent; }
    // Keeps the world pose when worldPositionStays, else the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return int(_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return _children; }
    int GetSiblingIndex() const;
    // A root object moves among its scene's roots.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Finds a descendant by a path of child names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;
    Transform* root();

    const glm::vec3& localPosition() const { return _localPosition; }
    void setLocalPosition(const glm::vec3& p) {
        _localPosition = p;
        Moved();
    }
    const glm::quat& localRotation() const { return _localRotation; }
    void setLocalRotation(const glm::quat& q) {
        _localRotation = q;
        Moved();
    }
    const glm::vec3& localScale() const { return _localScale; }
    void setLocalScale(const glm::vec3& s) {
        _localScale = s;
        Moved();
    }
    glm::vec3 localEulerAngles() const { return ToEuler(_localRotation); }
    void setLocalEulerAngles(const glm::vec3& e) { setLocalRotation(FromEuler(e)); }

    glm::vec3 position() const;
    void setPosition(const glm::vec3& p);
    glm::quat rotation() const;
    void setRotation(const glm::quat& q);
    glm::vec3 eulerAngles() const { return ToEuler(rotation()); }
    void setEulerAngles(const glm::vec3& e) { setRotation(FromEuler(e)); }
    glm::vec3 lossyScale() const;

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 TransformDirection(const glm::vec3& d) const { return rotation() * d; }
    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    void Translate(const glm::vec3& d) { setPosition(position() + d); }
    void Rotate(const glm::vec3& eulerDegrees) { setLocalRotation(_localRotation * FromEuler(eulerDegrees)); }
    void LookAt(const glm::vec3& target, const glm::vec3& up = {0, 1, 0});

    // The transforms whose local pose or parent changed since the last call, each
    // listed once (the physics broad phase asks before each query). Listing starts
    // with the first call; the world pose of their descendants changed too.
    static std::vector<Transform*> TakeMoved();

    static glm::quat FromEuler(const glm::vec3& degrees);
    static glm::vec3 ToEuler(const glm::quat& q);

    template <class V>
    void Fields(V& v) {
        v("position", _localPosition);
        v("rotation", _localRotation);
        v("scale", _localScale);
    }

private:
    friend class SceneObject;
    friend class Runtime;
    void DetachFromParent();
    void Moved() {
        if (s_moved && _movedMark != s_moveEpoch) {
            _movedMark = s_moveEpoch;
            s_moved->push_back(this);
        }
    }

    static inline std::vector<Transform*>* s_moved = nullptr;  // kept to the end of the process
    static inline unsigned s_moveEpoch = 1;
    unsigned _movedMark = 0;

    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
};

}  // namespace engine
