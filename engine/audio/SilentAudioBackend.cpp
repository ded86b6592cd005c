/*
 * Hands out voice ids counting up from 1 and keeps one record per voice until Stop erases it; a
 * setter given an unknown or stopped id changes nothing.
 */
#include "engine/audio/SilentAudioBackend.h"

#include "engine/audio/AudioClip.h"

namespace engine {

int SilentAudioBackend::Play(const AudioClip& clip, float gain, float pitch, bool loop) {
    int id = _nextId++;
    // A voice that does not loop stays in the map as well, since nothing here ends it by itself.
    _voices[id] = {clip.name(), gain, pitch, loop, false};
    return id;
}

void SilentAudioBackend::SetGain(int voice, float gain) {
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.gain = gain;
}

void SilentAudioBackend::SetPitch(int voice, float pitch) {
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.pitch = pitch;
}

void SilentAudioBackend::SetPaused(int voice, bool paused) {
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.paused = paused;
}

void SilentAudioBackend::Stop(int voice) {
    _voices.erase(voice);
}

}  // namespace engine
