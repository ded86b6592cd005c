// Sounds for the particles of a system, checked after each frame: each particle
// that passes the option's test (just born, or about to die) plays the option's
// sound at the object with a chance of _audioRatio and a random volume, at most
// once per _repeatPrevent seconds. The particle buffer is kept between frames.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Particle.h"
#include "engine/render/ParticleSystem.h"
#include "framework/UpdatableBehaviour.h"

namespace QXPackage::Vorlane {

class ParticleSoundOption : public UpdatableBehaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.ParticleSoundOption";
    engine::Ref<engine::ParticleSystem> _ptc;
    std::vector<engine::Particle> _particles;
    std::string _audio;
    float _audioRatio = 0.5f;
    float _repeatPrevent = 0;
    float _recentAudioTime = 0;

    ParticleSoundOption() {
        onUpdate = false;
        onLateUpdate = true;
    }

    void OnUpdate(float, float, float, float) override {}
    void OnFixedUpdate(float, float, float, float) override {}
    void OnLateUpdate(float deltaTime, float smoothDeltaTime, float currentTime,
                      float currentRealTime) override;

    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("_ptc", _ptc);
        v("_audio", _audio);
        v("_audioRatio", _audioRatio);
        v("_repeatPrevent", _repeatPrevent);
    }

protected:
    // Whether a particle's sound is due; Played marks it in the buffer.
    virtual bool Due(const engine::Particle& p) const = 0;
    virtual void Played(engine::Particle& p) const = 0;
};

}  // namespace QXPackage::Vorlane
