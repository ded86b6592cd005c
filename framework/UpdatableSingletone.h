// An update-loop component of which a scene holds one (the time-scale manager,
// the pinch zoom, the touch observers). It becomes the instance when it is
// created, replacing any earlier one; until then Instance() looks for an active
// one in the loaded scenes. A destroyed instance reads as none.
#pragma once

#include "engine/core/SceneObject.h"
#include "framework/UpdatableBehaviour.h"

namespace QXPackage {

template <class T>
class UpdatableSingletone : public UpdatableBehaviour {
public:
    static T* Instance() {
        if (!_instance) _instance = engine::FindObjectOfType<T>();
        return _instance.get();
    }

    // Creation hook; overrides call this first.
    void Awake() override { _instance = static_cast<T*>(this); }

    void OnUpdate(float, float, float, float) override {}
    void OnFixedUpdate(float, float, float, float) override {}
    void OnLateUpdate(float, float, float, float) override {}

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace QXPackage
