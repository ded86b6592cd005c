// A piece of behaviour or data attached to a scene object. The runtime calls the
// lifecycle hooks; only Behaviours take per-frame calls.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class SceneObject;
class Transform;
class TypeInfo;

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    SceneObject* sceneObject() const { return _owner; }
    Transform* transform() const;
    // The registered type of this component (null for unregistered ones).
    const TypeInfo* typeInfo() const { return _type; }

    template <class T>
    T* GetComponent() const;

    // Lifecycle hooks, in the order the runtime calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The application lost (false) or regained (true) the focus; it is paused
    // while it has none. Called on live behaviours, focus first.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    bool isAwake() const { return _awake; }
    bool isStarted() const { return _started; }
    bool isLive() const { return _live; }
    bool isDestroyPending() const { return _destroyPending; }
    virtual bool isBehaviour() const { return false; }

private:
    friend class SceneObject;
    friend class Runtime;
    friend class TypeInfo;
    friend class ObjectBuilder;
    friend SceneObject* Instantiate(const SceneObject* original, Transform* parent);
    SceneObject* _owner = nullptr;
    const TypeInfo* _type = nullptr;
    bool _awake = false;
    bool _started = false;
    bool _live = false;  // enabled and active in the hierarchy, OnEnable called
    bool _destroyPending = false;
    int _liveIndex = -1;
};

}  // namespace engine

#include "engine/core/SceneObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
    return _owner ? _owner->GetComponent<T>() : nullptr;
}
}  // namespace engine
