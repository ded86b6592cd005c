/*
 * Plays clips on the mixer's fixed set of channels. Play turns a clip into a chunk once, caches
 * it, takes the first free channel and returns a new voice id. _voiceChannel and _channelVoice
 * record the pairing in both directions, and the other calls go through ChannelOf, so the id of a
 * voice whose channel has been reused does nothing. Open returns the silent backend when no device
 * can be opened.
 */
#include "engine/audio/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// Judges the path by its text alone. "a/../b.wav" is refused, while "a..b.wav" passes because only
// a whole part equal to ".." counts. Backslashes are refused since some platforms do not split a
// path at them, which would hide such a part.
bool InsideResources(const std::string& file) {
    std::filesystem::path p(file);
    if (file.empty() || p.is_absolute() || file.find('\\') != std::string::npos) return false;
    for (auto& part : p)
        if (part == "..") return false;
    return true;
}

// Gain 0.5 gives 64 of the mixer's 128 steps, and gains above 1 are cut to 1. NaN is caught first
// because clamp would let it through to lround.
int VolumeOf(float gain) {
    if (!std::isfinite(gain)) return 0;
    return int(std::lround(std::clamp(gain, 0.0f, 1.0f) * float(MIX_MAX_VOLUME)));
}

}  // namespace

std::unique_ptr<AudioBackend> SdlMixerAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warningf("no sound device ({}): playing silence", SDL_GetError());
        return std::make_unique<SilentAudioBackend>();
    }
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warningf("no sound device ({}): playing silence", Mix_GetError());
        // Undoes the SDL_InitSubSystem above, as no object exists yet whose destructor would do
        // it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<SilentAudioBackend>();
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kChannels);
    Log::Infof("sound output on '{}'", SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?");
    return std::unique_ptr<AudioBackend>(new SdlMixerAudioBackend());
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    // Channels stop before the chunks they play are freed, and the chunks are freed before the
    // device closes.
    Mix_HaltChannel(-1);
    for (auto& [key, chunk] : _chunks) Mix_FreeChunk(chunk);
    _chunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Clips with a file share a chunk by path; clips made of samples are keyed by "#" and their
// instance id. A failure is remembered too, so a bad clip is tried and logged once and not at
// every Play.
Mix_Chunk* SdlMixerAudioBackend::ChunkOf(const AudioClip& clip) {
    std::string key = clip.file.empty() ? "#" + std::to_string(clip.instanceId()) : clip.file;
    if (auto it = _chunks.find(key); it != _chunks.end()) return it->second;
    if (_failed.count(key)) return nullptr;
    Mix_Chunk* chunk = nullptr;
    if (!clip.file.empty()) {
        if (!InsideResources(clip.file)) {
            Log::Errorf("audio clip '{}': sound file '{}' is outside the resource folder", clip.name(),
                        clip.file);
        } else if (auto bytes = Resources::LoadBytes(clip.file)) {
            // The mixer decodes into its own buffer before returning, so the bytes need not
            // outlive the call. The final 1 makes it close the stream.
            chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1);
            if (!chunk)
                Log::Errorf("audio clip '{}': could not read '{}': {}", clip.name(), clip.file,
                            Mix_GetError());
        } else {
            Log::Errorf("audio clip '{}': sound file '{}' not found", clip.name(), clip.file);
        }
    } else if (!clip.samples.empty() && clip.channels >= 1 && clip.channels <= 2 && clip.frequency > 0) {
        auto wav = WavFile::Encode(clip.samples, clip.channels, clip.frequency);
        chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), int(wav.size())), 1);
        if (!chunk) Log::Errorf("audio clip '{}': samples not accepted: {}", clip.name(), Mix_GetError());
    } else {
        Log::Warningf("audio clip '{}' has no sound file and no samples: not played", clip.name());
    }
    if (!chunk) {
        _failed[key] = true;
        return nullptr;
    }
    _chunks[key] = chunk;
    return chunk;
}

// The map entry alone is not enough: the channel must still name this voice as its current one.
int SdlMixerAudioBackend::ChannelOf(int voice) const {
    auto it = _voiceChannel.find(voice);
    if (it == _voiceChannel.end() || _channelVoice[size_t(it->second)] != voice) return -1;
    return it->second;
}

int SdlMixerAudioBackend::Play(const AudioClip& clip, float gain, float, bool loop) {
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return 0;
    int channel = -1;
    // Mix_Playing also counts a paused channel, so a paused voice keeps its place.
    for (int c = 0; c < kChannels && channel < 0; ++c)
        if (!Mix_Playing(c)) channel = c;
    if (channel < 0) return 0;  // every channel is busy: the sound is dropped
    Mix_Volume(channel, VolumeOf(gain));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return 0;
    // A voice that ended by itself leaves its entry behind until its channel is used again.
    // Clearing it here keeps the map to one entry per channel at most.
    if (int old = _channelVoice[size_t(channel)]) _voiceChannel.erase(old);
    int id = _nextId++;
    _channelVoice[size_t(channel)] = id;
    _voiceChannel[id] = channel;
    return id;
}

void SdlMixerAudioBackend::SetGain(int voice, float gain) {
    if (int c = ChannelOf(voice); c >= 0) Mix_Volume(c, VolumeOf(gain));
}

void SdlMixerAudioBackend::SetPitch(int, float) {}

void SdlMixerAudioBackend::SetPaused(int voice, bool paused) {
    int c = ChannelOf(voice);
    if (c < 0) return;
    if (paused)
        Mix_Pause(c);
    else
        Mix_Resume(c);
}

void SdlMixerAudioBackend::Stop(int voice) {
    int c = ChannelOf(voice);
    // Comes after ChannelOf, which needs the entry.
    _voiceChannel.erase(voice);
    if (c < 0) return;
    Mix_HaltChannel(c);
    _channelVoice[size_t(c)] = 0;
}

// Mix_Playing stays true for a paused channel, hence the second test.
bool SdlMixerAudioBackend::IsPlaying(int voice) const {
    int c = ChannelOf(voice);
    return c >= 0 && Mix_Playing(c) && !Mix_Paused(c);
}

}  // namespace engine
