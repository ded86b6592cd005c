/*
 * Reads the system's live particles into _particles after each frame and asks Due about each one.
 * A due particle may sound, and goes to Played whether it did or not.
 */
#include "game/units/ParticleSoundOption.h"

#include "engine/core/Random.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Audio.h"
#include "framework/FloatExtension.h"

namespace QXPackage::Vorlane {

void ParticleSoundOption::OnLateUpdate(float, float, float currentTime, float) {
    if (!_ptc) return;
    if (_particles.size() < size_t(_ptc->maxParticles)) _particles.resize(size_t(_ptc->maxParticles));
    int count = _ptc->GetParticles(_particles);
    for (int i = 0; i < count; ++i) {
        auto& p = _particles[size_t(i)];
        if (!Due(p)) continue;
        // One _recentAudioTime serves the whole system: with _repeatPrevent above 0, a sound also
        // silences the other particles due in the same frame, while 0 leaves it to the chance
        // alone.
        if (FloatExtension::ToCoinFlipping(_audioRatio) &&
            (_repeatPrevent == 0 || currentTime > _recentAudioTime + _repeatPrevent)) {
            auto data = Audio::GetAudioData(_audio);
            Audio::PlayOneShotSpawning(data.clip, engine::Random::Shared().Range(0.2f, 1.0f),
                                       transform()->position());
            _recentAudioTime = currentTime;
        }
        Played(p);
    }
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::ParticleSoundOption) {
    type.BaseType<QXPackage::UpdatableBehaviour>();
}
