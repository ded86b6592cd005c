/*
 * Spawns, moves and retires particles in one list. Play, Emit and Update all create them through
 * Spawn, which enforces the cap. Each Update first ages and removes particles, then either handles
 * the end of a stopped system or emits new ones, so a newborn first moves in the next Update.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

ENGINE_REFLECT(ParticleSystem) {
    type.Method("Play", &ParticleSystem::Play);
    type.Method("Stop", &ParticleSystem::Stop);
    type.Method("Clear", &ParticleSystem::Clear);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    _playing = false;
    _particles.clear();
}

void ParticleSystem::Play() {
    // Seeds only when starting from a stop; Play on a running system restarts the clock but
    // continues the same random stream.
    if (!_playing) _random.Seed(uint32_t(Random::Shared().Range(0, 0x7fffffff)));
    _playing = true;
    _time = 0;
    _emitCarry = 0;
    _started = true;
    for (int i = 0; i < burst; ++i) Spawn();
}

void ParticleSystem::Stop() {
    _playing = false;
}

void ParticleSystem::Clear() {
    _particles.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out = _particles;
    return int(out.size());
}

void ParticleSystem::SetParticles(const std::vector<Particle>& in, int count) {
    // A count beyond the list is cut to its size, and a negative one empties the system.
    count = std::min(count, int(in.size()));
    _particles.assign(in.begin(), in.begin() + std::max(0, count));
}

void ParticleSystem::Spawn() {
    if (int(_particles.size()) >= maxParticles) return;
    // A direction evenly over the sphere.
    float z = _random.Range(-1.0f, 1.0f);
    float a = _random.Range(0.0f, 6.2831853f);
    // Radius of the unit sphere's slice at height z; the max keeps rounding from giving sqrt a
    // negative number.
    float r = std::sqrt(std::max(0.0f, 1 - z * z));
    glm::vec3 dir(r * std::cos(a), r * std::sin(a), z);
    Particle p;
    glm::vec3 local = dir * shapeRadius * _random.Value();
    p.position = simulateInWorldSpace ? transform()->TransformPoint(local) : local;
    p.velocity = (simulateInWorldSpace ? transform()->TransformDirection(dir) : dir) * startSpeed;
    p.startColor = startColor;
    p.startSize = startSize;
    p.startLifetime = p.remainingLifetime = startLifetime;
    _particles.push_back(p);
}

void ParticleSystem::Update() {
    float dt = Time::deltaTime();
    for (auto& p : _particles) {
        p.remainingLifetime -= dt;
        p.velocity += glm::vec3(0, -9.81f * gravityModifier, 0) * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.remainingLifetime <= 0; });
    if (!_playing) {
        // _started keeps a system that was never played from destroying its object.
        if (destroyWhenDone && _started && _particles.empty())
            Destroy(sceneObject());
        else if (deactivateWhenDone && _particles.empty())
            sceneObject()->SetActive(false);
        return;
    }
    _time += dt;
    float emitTime = dt;
    if (!looping && _time > duration) {
        // Only the part of the frame before the end emits: duration 5, dt 0.05 and _time 5.02
        // leave 0.03.
        emitTime -= _time - duration;
        _playing = false;
    }
    _emitCarry += emissionRate * std::max(0.0f, emitTime);
    // Fractions carry over: 2.5 due births spawn two and leave 0.5 for the next frame.
    while (_emitCarry >= 1) {
        _emitCarry -= 1;
        Spawn();
    }
    if (looping && duration > 0 && _time >= duration) _time = std::fmod(_time, duration);
}

}  // namespace engine
