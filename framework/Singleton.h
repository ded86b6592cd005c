// A scene component of which a scene holds one, reached through Instance(). It
// registers itself when it is created; until one has registered, Instance()
// looks for an active one in the loaded scenes. None is ever created. Once the
// registered one is destroyed, Instance() yields none until the next component
// of the class registers itself.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"

namespace QXPackage {

template <class T>
class Singleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (!_registered) {
            if (T* found = engine::FindObjectOfType<T>()) Register(found);
        }
        return _instance.get();
    }

    // Registration when the component is created; overrides call this first.
    void Awake() override { Register(static_cast<T*>(this)); }

private:
    static void Register(T* instance) {
        _instance = instance;
        _registered = true;
    }

    static inline engine::Ref<T> _instance;
    static inline bool _registered = false;
};

}  // namespace QXPackage
