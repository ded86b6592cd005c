// Flies its object round a nucleus: each frame it is placed on a tilted orbit
// of `orbitRadius` around the nucleus' position and its two angles grow by
// `electronSpeed` degrees a second.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

class RandomRotation : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "RandomRotation";

    engine::Ref<engine::Transform> nucleus;
    float orbitRadius = 5;
    float electronSpeed = 10;  // degrees per second
    float currentAngleY = 0;
    float currentAngleXZ = 0;
    float angle = 0;
    float angle2 = 0;

    void Update() override;
    void OrbitAroundNucleus();

    template <class V>
    void Fields(V& v) {
        v("nucleus", nucleus);
        v("orbitRadius", orbitRadius);
        v("electronSpeed", electronSpeed);
        v("currentAngleY", currentAngleY);
        v("currentAngleXZ", currentAngleXZ);
        v("angle", angle);
        v("angle2", angle2);
    }
};
