// Deactivates its object on the first frame whose clock is later than
// `disableTime` seconds after it was enabled.
#pragma once

#include <string_view>

#include "framework/UpdatableBehaviour.h"

namespace QXPackage {

class TimeToDisableUpdatable : public UpdatableBehaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.TimeToDisableUpdatable";

    float disableTime = 0;
    bool isRealTime = false;
    float endTime = 0;

    void DoOnEnable() override;
    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
    void OnFixedUpdate(float, float, float, float) override {}
    void OnLateUpdate(float, float, float, float) override {}

    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("disableTime", disableTime);
        v("isRealTime", isRealTime);
        v("endTime", endTime);
    }
};

}  // namespace QXPackage
