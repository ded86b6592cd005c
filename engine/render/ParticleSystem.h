// A simple particle system: particles born at a rate (and in bursts by Emit)
// from a sphere around the object, flying out at a start speed, pulled by
// gravity, fading from the start to the end colour over their lifetime, drawn
// as camera-facing squares. The random stream is seeded from the shared
// generator when the system starts playing, so seeded runs repeat.
// Deactivating the object stops the system and drops its particles, so a
// pooled effect that is activated again plays from its start; with
// deactivateWhenDone the object deactivates itself once it is no longer alive
// (back to its pool).
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Particle.h"

namespace engine {

class ParticleSystem : public Behaviour {
public:
    static constexpr std::string_view ClassName = "engine.ParticleSystem";
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    float startLifetime = 1;
    float startSpeed = 1;
    float startSize = 0.2f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    float gravityModifier = 0;
    float emissionRate = 10;  // particles per second while playing
    int maxParticles = 1000;
    float shapeRadius = 0;
    bool simulateInWorldSpace = true;
    std::shared_ptr<Material> material;
    int sortingOrder = 0;
    int burst = 0;                    // particles emitted at once when it starts playing
    bool destroyWhenDone = false;     // the object goes once a played system has no particles left
    bool deactivateWhenDone = false;  // the object switches off once a stopped system has no particles left

    void Play();
    // Stops emitting; live particles run out.
    void Stop();
    void Clear();
    // Births count particles at once, whether or not the system is playing.
    void Emit(int count);
    bool isPlaying() const { return _playing; }
    bool IsAlive() const { return _playing || !_particles.empty(); }
    int particleCount() const { return int(_particles.size()); }
    const std::vector<Particle>& particles() const { return _particles; }
    // Copies the live particles into out (resized to fit); returns their number.
    int GetParticles(std::vector<Particle>& out) const;
    void SetParticles(const std::vector<Particle>& in, int count);
    float time() const { return _time; }
    // The colour of a particle now.
    Color ColorOf(const Particle& p) const {
        return p.startColor * Color::Lerp(Color::White(), endColor, p.age01());
    }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("duration", duration);
        v("looping", looping);
        v("playOnAwake", playOnAwake);
        v("startLifetime", startLifetime);
        v("startSpeed", startSpeed);
        v("startSize", startSize);
        v("startColor", startColor);
        v("endColor", endColor);
        v("gravityModifier", gravityModifier);
        v("emissionRate", emissionRate);
        v("maxParticles", maxParticles);
        v("shapeRadius", shapeRadius);
        v("simulateInWorldSpace", simulateInWorldSpace);
        v("material", material);
        v("sortingOrder", sortingOrder);
        v("burst", burst);
        v("destroyWhenDone", destroyWhenDone);
        v("deactivateWhenDone", deactivateWhenDone);
    }

private:
    void Spawn();
    std::vector<Particle> _particles;
    bool _playing = false;
    float _time = 0;
    float _emitCarry = 0;
    bool _started = false;
    Random _random;
};

}  // namespace engine
