// Draws the live particles of a system to a target over what is left of their
// lives, so that each lands on it as it dies, and reports each arrival (a
// particle within arriveDistance of the target, or in its last frame) once;
// an arrived particle is removed. Runs after each frame.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

class ParticleAttractor : public Behaviour {
public:
    static constexpr std::string_view ClassName = "engine.ParticleAttractor";
    Ref<ParticleSystem> system;
    Ref<Transform> target;
    float arriveDistance = 0.05f;
    // Heard once per particle that arrives.
    std::function<void()> onArrive;

    void LateUpdate() override;

    template <class V>
    void Fields(V& v) {
        v("system", system);
        v("target", target);
        v("arriveDistance", arriveDistance);
    }
};

}  // namespace engine
