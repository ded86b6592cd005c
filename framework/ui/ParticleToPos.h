// Draws the live particles of a system to a target: each moves straight at it
// by at most `_lerpSpeed` units a second and ends (lifetime 0.01) once within
// the squared distance `_minDist`.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Particle.h"
#include "engine/render/ParticleSystem.h"
#include "framework/UpdatableBehaviour.h"

namespace QXPackage {

class ParticleToPos : public UpdatableBehaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.ParticleToPos";

    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::ParticleSystem> _partSys;
    float _lerpSpeed = 1;
    float _minDist = 0;
    std::vector<engine::Particle> particles;

    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
    void OnFixedUpdate(float, float, float, float) override {}
    void OnLateUpdate(float, float, float, float) override {}

    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("_target", _target);
        v("_partSys", _partSys);
        v("_lerpSpeed", _lerpSpeed);
        v("_minDist", _minDist);
    }
};

}  // namespace QXPackage
