/*
 * Each frame reads the particles into a buffer, moves them towards the target and writes them
 * back.
 */
#include "framework/ui/ParticleToPos.h"

#include <glm/glm.hpp>

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(ParticleToPos) {
    type.BaseType<UpdatableBehaviour>();
}

void ParticleToPos::OnUpdate(float deltaTime, float, float, float) {
    if (!_partSys || !_target) return;
    // One buffer for the system's largest count, reused every frame.
    particles.reserve(size_t(std::max(0, _partSys->maxParticles)));
    const int count = _partSys->GetParticles(particles);
    const glm::vec3 goal = _target->position();
    const float step = _lerpSpeed * deltaTime;
    for (int i = 0; i < count; ++i) {
        engine::Particle& p = particles[size_t(i)];
        if (p.remainingLifetime <= 0.01f) continue;
        const glm::vec3 to = goal - p.position;
        const float d = glm::length(to);
        // With 2 units to go and a step of 0.5 it moves a quarter of the way; the first case
        // prevents overshoot and a division by zero on arrival.
        p.position = d <= step ? goal : p.position + to / d * step;
        const glm::vec3 left = goal - p.position;
        // Compares squares, so a _minDist of 4 means 2 units.
        if (glm::dot(left, left) < _minDist) p.remainingLifetime = 0.01f;
    }
    _partSys->SetParticles(particles, count);
}

}  // namespace QXPackage
