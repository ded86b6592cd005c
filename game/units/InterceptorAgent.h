// A small craft launched by a carrier: it approaches a point near its target,
// weaves up and down around it while firing its ten shots, then flies back to
// its carrier and is gone. Without target and carrier it explodes.
#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "engine/core/Object.h"
#include "game/units/ShipAgent.h"

namespace QXPackage::Vorlane {

class InterceptorAgent : public ShipAgent {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.InterceptorAgent";

    float _angleXSpeed = 4;
    float _angleYSpeed = 3;
    float _maxHeight = 3;
    float _startHeight = 0;
    glm::vec3 _tempPos{0};
    float _addHeight = 0;
    float _currentHeight = 0;
    float _stateTime = 0;
    engine::Ref<ShipAgent> _mothership;
    glm::vec3 _gap{0};

    void SetTarget(double atk, ShipAgent* mothership, engine::Transform* target);
    void SetCartridge(int a, bool isCounter) override;
    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
    bool Move_Curve2(float deltaTime) override;
    void RedefineRollRatation2(float deltaTime) override;
    bool Move_Curve3(float deltaTime);
    void RedefineRollRatation3(float deltaTime);
    bool EndTarget() override;
    void FireTime(float deltaTime) override;
    void Fire() override;

    template <class V>
    void Fields(V& v) {
        ShipAgent::Fields(v);
        v("_angleXSpeed", _angleXSpeed);
        v("_angleYSpeed", _angleYSpeed);
        v("_maxHeight", _maxHeight);
    }
};

}  // namespace QXPackage::Vorlane
