// A backend that plays nothing but keeps every voice with its settings, so that
// tests can read what would be heard.
#pragma once

#include <map>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SilentAudioBackend : public AudioBackend {
public:
    struct Voice {
        std::string clip;
        float gain = 0;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
    };

    const char* name() const override { return "silent"; }
    int Play(const AudioClip& clip, float gain, float pitch, bool loop) override;
    void SetGain(int voice, float gain) override;
    void SetPitch(int voice, float pitch) override;
    void SetPaused(int voice, bool paused) override;
    void Stop(int voice) override;

    // Voices started and not yet stopped, by id.
    const std::map<int, Voice>& voices() const { return _voices; }
    int playCount() const { return _nextId - 1; }

private:
    std::map<int, Voice> _voices;
    int _nextId = 1;
};

}  // namespace engine
