// The persistent helper of the rewarded ads ("[AdvertiseUpdatable]"): retries
// loading every 5 s while no ad is ready, and calls the requester back 0.5 s
// of real time after an ad ends.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Object.h"
#include "framework/UpdatableBehaviour.h"

namespace engine {
class Routine;
}

namespace QXPackage {

class AdvertiseUpdatable : public UpdatableBehaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.AdvertiseUpdatable";

    static inline engine::Ref<AdvertiseUpdatable> _instance;
    static AdvertiseUpdatable* Instance();
    float timer = 0;

    static void InstallAdvertise();
    void WaitCalBack(std::function<void(bool)> callback);

    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
    void OnFixedUpdate(float, float, float, float) override {}
    void OnLateUpdate(float, float, float, float) override {}

private:
    engine::Routine RewardWait(std::function<void(bool)> callback);
};

}  // namespace QXPackage
