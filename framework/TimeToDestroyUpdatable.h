// Destroys its object (or, for pooled objects, deactivates it) on the first
// frame whose clock is later than `destroyTime` seconds after it was enabled.
#pragma once

#include <string_view>

#include "framework/UpdatableBehaviour.h"

namespace QXPackage {

class TimeToDestroyUpdatable : public UpdatableBehaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.TimeToDestroyUpdatable";

    float destroyTime = 0;
    bool isRealTime = false;
    bool isPoolMG = false;
    float endTime = 0;

    void DoOnEnable() override;
    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
    void OnFixedUpdate(float, float, float, float) override {}
    void OnLateUpdate(float, float, float, float) override {}

    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("destroyTime", destroyTime);
        v("isRealTime", isRealTime);
        v("isPoolMG", isPoolMG);
        v("endTime", endTime);
    }
};

}  // namespace QXPackage
