// The thrust and torque limits of a battle ship, per axis (x lateral or pitch,
// y vertical or yaw, z longitudinal or roll), scaled by one factor so that the
// numbers stay small.
#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"

namespace QXPackage::Vorlane {

class Ship;

class ShipPhysics : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.ShipPhysics";

    glm::vec3 LinearForce{50, 50, 200};
    glm::vec3 AngularForce{75, 75, 25};
    float _reverseMultiplier = 1;
    float _forceMultiplier = 100;
    glm::vec3 _appliedLinearForce{0};
    glm::vec3 _appliedAngularForce{0};
    glm::vec3 _maxAngularForce{0};
    float _rBodyDrag = 0;
    engine::Ref<Ship> _ship;

    engine::Rigidbody* Rigidbody() const { return _rigidbody.get(); }
    void Awake() override;

    static glm::vec3 MultiplyByComponent(glm::vec3 a, glm::vec3 b) { return a * b; }
    static glm::vec3 ClampVector3(glm::vec3 vector, glm::vec3 min, glm::vec3 max) {
        return glm::clamp(vector, min, max);
    }

    template <class V>
    void Fields(V& v) {
        v("LinearForce", LinearForce);
        v("AngularForce", AngularForce);
        v("_reverseMultiplier", _reverseMultiplier);
        v("_forceMultiplier", _forceMultiplier);
    }

private:
    engine::Ref<engine::Rigidbody> _rigidbody;
};

}  // namespace QXPackage::Vorlane
