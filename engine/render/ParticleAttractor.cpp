/*
 * Pulls a system's particles towards the target by copying them out, moving them and writing back
 * only those still on their way. Arrivals are counted during the loop and reported afterwards.
 */
#include "engine/render/ParticleAttractor.h"

#include <algorithm>
#include <vector>

#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

ENGINE_REFLECT(ParticleAttractor) {}

void ParticleAttractor::LateUpdate() {
    if (!system || !target) return;
    float dt = Time::deltaTime();
    glm::vec3 goal = target->position();
    if (!system->simulateInWorldSpace) goal = system->transform()->InverseTransformPoint(goal);
    std::vector<Particle> particles;
    int count = system->GetParticles(particles);
    int arrived = 0;
    std::vector<Particle> kept;
    kept.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        Particle p = particles[size_t(i)];
        // The share of the way left that this frame covers, so that it lands as it dies.
        float share = p.remainingLifetime > dt ? dt / p.remainingLifetime : 1.0f;
        // With 0.5 s left and a 0.1 s frame the share is 0.2, a fifth of the remaining way.
        p.position += (goal - p.position) * std::clamp(share, 0.0f, 1.0f);
        p.velocity = glm::vec3(0);
        if (share >= 1.0f || glm::distance(p.position, goal) <= arriveDistance) {
            ++arrived;
            continue;
        }
        kept.push_back(p);
    }
    system->SetParticles(kept, int(kept.size()));
    // Called after the write-back, so a callback that looks at the system no longer finds the
    // arrived particles.
    for (int i = 0; i < arrived; ++i)
        if (onArrive) onArrive();
}

}  // namespace engine
