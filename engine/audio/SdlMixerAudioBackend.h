// Sound through SDL2_mixer: each voice is a mixer channel playing a chunk made
// from the clip's file (WAV or OGG under the resource folder, or the folder of
// generated resources) or from its samples. Chunks are kept per clip for the
// life of the backend. The mixer has no pitch control, so pitch is ignored.
// Open() falls back to the silent backend, with one log line, when no sound
// device can be opened.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class SdlMixerAudioBackend : public AudioBackend {
public:
    static constexpr int kFrequency = 44100;
    static constexpr int kChannels = 32;

    // The mixer backend on the default device, or the silent backend.
    static std::unique_ptr<AudioBackend> Open();
    ~SdlMixerAudioBackend() override;

    const char* name() const override { return "sdl-mixer"; }
    int Play(const AudioClip& clip, float gain, float pitch, bool loop) override;
    void SetGain(int voice, float gain) override;
    void SetPitch(int voice, float pitch) override;
    void SetPaused(int voice, bool paused) override;
    void Stop(int voice) override;

    // Whether a voice's channel still plays it (false once it ended or was stopped).
    bool IsPlaying(int voice) const;

private:
    SdlMixerAudioBackend() = default;
    Mix_Chunk* ChunkOf(const AudioClip& clip);
    int ChannelOf(int voice) const;

    std::map<std::string, Mix_Chunk*> _chunks;  // by file, or by clip instance for sample clips
    std::map<std::string, bool> _failed;
    std::vector<int> _channelVoice = std::vector<int>(kChannels, 0);
    std::map<int, int> _voiceChannel;
    int _nextId = 1;
};

}  // namespace engine
