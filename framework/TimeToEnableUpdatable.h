// Activates a set of objects on every frame whose clock is later than
// `enableTime` seconds after it was enabled; optionally hides them at first.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "framework/UpdatableBehaviour.h"

namespace QXPackage {

class TimeToEnableUpdatable : public UpdatableBehaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.TimeToEnableUpdatable";

    float enableTime = 0;
    bool isRealTime = false;
    std::vector<engine::Ref<engine::SceneObject>> _target;
    bool _disableStart = false;
    float endTime = 0;

    void DoOnEnable() override;
    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
    void OnFixedUpdate(float, float, float, float) override {}
    void OnLateUpdate(float, float, float, float) override {}

    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("enableTime", enableTime);
        v("isRealTime", isRealTime);
        v("_target", _target);
        v("_disableStart", _disableStart);
        v("endTime", endTime);
    }
};

}  // namespace QXPackage
