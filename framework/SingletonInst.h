// A scene component of which a scene holds one, made on demand: when none is
// registered, or the registered one was destroyed, Instance() creates a scene
// object "obj" carrying a new one. It registers itself when it is created.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"

namespace QXPackage {

template <class T>
class SingletonInst : public engine::Behaviour {
public:
    static T* Instance() {
        if (!_instance) _instance = engine::SceneObject::Create("obj")->AddComponent<T>();
        return _instance.get();
    }

    // Registration when the component is created; overrides call this first.
    void Awake() override { _instance = static_cast<T*>(this); }

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace QXPackage
