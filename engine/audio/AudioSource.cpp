/*
 * Runs its own clock for the main clip and each one-shot and uses the backend only through voice
 * ids. A voice of 0 means the backend did not play the sound, yet the clock still runs to the
 * clip's end. Ids count only while _generation equals the output's, so code that uses one checks
 * VoiceValid first, and Play and PlayOneShot renew the stamp.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

ENGINE_REFLECT(AudioClip) {}
ENGINE_REFLECT(AudioSource) {}

// A copy plays nothing yet: voices belong to the original.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      mute(other.mute),
      mixerGroup(other.mixerGroup),
      mixer(other.mixer) {}

// A negative volume counts as 0; there is no upper limit here.
float AudioSource::EffectiveGain() const {
    if (mute) return 0.0f;
    float g = volume < 0 ? 0.0f : volume;
    if (mixer && !mixerGroup.empty()) g *= mixer->GroupGain(mixerGroup);
    return g;
}

bool AudioSource::VoiceValid() const {
    return _generation == AudioOutput::generation();
}

// With a stale generation the ids are dropped without a Stop call, since the new backend may have
// given the same numbers to other voices.
void AudioSource::StopVoices() {
    if (VoiceValid()) {
        auto& out = AudioOutput::backend();
        if (_voice) out.Stop(_voice);
        for (auto& s : _oneShots)
            if (s.voice) out.Stop(s.voice);
    }
    _voice = 0;
    _oneShots.clear();
}

void AudioSource::Play() {
    if (_voice && VoiceValid()) AudioOutput::backend().Stop(_voice);
    _voice = 0;
    _time = 0;
    _paused = false;
    _playing = clip != nullptr;
    if (!_playing) return;
    // Must come before the new stamp, or one-shot ids of the old backend would pass as current.
    if (!VoiceValid()) _oneShots.clear();
    _generation = AudioOutput::generation();
    _voice = AudioOutput::backend().Play(*clip, EffectiveGain(), pitch, loop);
}

void AudioSource::Stop() {
    StopVoices();
    _playing = false;
    _paused = false;
    _time = 0;
}

// Keeps the voice and position for UnPause. One-shots play on.
void AudioSource::Pause() {
    if (!_playing) return;
    _playing = false;
    _paused = true;
    if (_voice && VoiceValid()) AudioOutput::backend().SetPaused(_voice, true);
}

void AudioSource::UnPause() {
    if (!_paused) return;
    _paused = false;
    _playing = true;
    if (_voice && VoiceValid()) AudioOutput::backend().SetPaused(_voice, false);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale) {
    if (!c) return;
    if (!VoiceValid()) {
        _voice = 0;
        _oneShots.clear();
        _generation = AudioOutput::generation();
    }
    int voice = AudioOutput::backend().Play(*c, EffectiveGain() * volumeScale, pitch, false);
    // Stored even with voice 0, so it counts in oneShotCount until its length has passed.
    _oneShots.push_back({c, volumeScale, 0, voice});
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::Update() {
    // A source that has not played yet also leaves here, its generation still being 0.
    if (!VoiceValid()) {
        _voice = 0;
        _oneShots.clear();
        return;
    }
    auto& out = AudioOutput::backend();
    // The clip clock follows the pitch: at pitch 2 a frame of 1/60 s moves it on by 1/30 s.
    float step = Time::unscaledDeltaTime() * std::abs(pitch);
    float gain = EffectiveGain();
    if (_playing && clip) {
        _time += step;
        if (_time >= clip->length) {
            // The remainder is carried over: 10.02 s into a 10 s loop becomes 0.02 s. A clip of
            // length 0 ends instead, because fmod by zero gives NaN.
            if (loop && clip->length > 0) {
                _time = std::fmod(_time, clip->length);
            } else {
                if (_voice) out.Stop(_voice);
                _voice = 0;
                _playing = false;
                _time = 0;
            }
        }
        if (_voice) {
            out.SetGain(_voice, gain);
            out.SetPitch(_voice, pitch);
        }
    }
    for (size_t i = 0; i < _oneShots.size();) {
        auto& s = _oneShots[i];
        s.time += step;
        if (s.time >= s.clip->length) {
            if (s.voice) out.Stop(s.voice);
            // Erasing moves the next one-shot into slot i and ends the life of what s refers to,
            // so the loop goes on without touching s or raising i.
            _oneShots.erase(_oneShots.begin() + long(i));
            continue;
        }
        if (s.voice) out.SetGain(s.voice, gain * s.scale);
        ++i;
    }
}

void AudioSource::OnDisable() {
    Stop();
}
void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace engine
