#include "engine/audio/AudioSource.h"

#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

ENGINE_REFLECT(AudioClip) {}
ENGINE_REFLECT(AudioSource) {}

void AudioSource::Play() {
    _playing = clip != nullptr;
    _time = 0;
}
void AudioSource::Stop() {
    _playing = false;
    _time = 0;
}
void AudioSource::Pause() { _playing = false; }
void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>&, float) {}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

// Without an output device the clock still runs, so that ends of clips are seen.
void AudioSource::Update() {
    if (!_playing || !clip) return;
    _time += Time::deltaTime() * pitch;
    if (_time >= clip->length) {
        if (loop && clip->length > 0) _time -= clip->length;
        else Stop();
    }
}

}  // namespace engine
