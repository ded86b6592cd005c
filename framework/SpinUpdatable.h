// Spins its target about its own axes at a number of turns per second per
// axis, with a random part drawn at every enable (the map's planets turn so).
#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "engine/core/Transform.h"
#include "framework/UpdatableBehaviour.h"

namespace QXPackage {

class SpinUpdatable : public UpdatableBehaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.SpinUpdatable";

    engine::Ref<engine::Transform> target;
    glm::vec3 speed{0};
    glm::vec3 random{0};
    float speedScale = 1;
    bool isRealtime = false;
    bool checkSpeedOnUpdate = false;
    glm::vec3 realRotationPerSecond{0};
    float oldRealTime = 0;
    float realDelta = 0;

    void SetInitScale();

    void DoOnEnable() override;
    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
    void OnFixedUpdate(float, float, float, float) override {}
    void OnLateUpdate(float, float, float, float) override {}
    void ChangeSpeed(float multiplier) override { speedScale = multiplier; }

    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("target", target);
        v("speed", speed);
        v("random", random);
        v("speedScale", speedScale);
        v("isRealtime", isRealtime);
        v("checkSpeedOnUpdate", checkSpeedOnUpdate);
        v("realRotationPerSecond", realRotationPerSecond);
        v("oldRealTime", oldRealTime);
        v("realDelta", realDelta);
    }
};

}  // namespace QXPackage
