// Destroys its object (or, for pooled objects, deactivates it) on the first
// frame whose clock is later than `destroyTime` seconds after it was enabled.
#pragma once

#include <string_view>

#include "framework/DeadlineUpdatable.h"

namespace QXPackage {

class TimeToDestroyUpdatable : public DeadlineUpdatable {
public:
    static constexpr std::string_view ClassName = "QXPackage.TimeToDestroyUpdatable";

    bool isPoolMG = false;

    void DoOnEnable() override;
    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;

    template <class V>
    void Fields(V& v) {
        DeadlineUpdatable::Fields(v);
        v("isPoolMG", isPoolMG);
        v("endTime", endTime);
    }
};

}  // namespace QXPackage
