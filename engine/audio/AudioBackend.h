// Where sound goes: the output device behind the audio sources. A backend plays
// voices (one clip each, looping or once) at a gain and pitch that the sources
// update every frame, and reports whether a voice is still sounding. The silent
// backend serves tests and machines without a sound device.
#pragma once

namespace engine {

class AudioClip;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;

    // Starts a voice; returns its id (above 0), or 0 when it cannot play.
    virtual int Play(const AudioClip& clip, float gain, float pitch, bool loop) = 0;
    virtual void SetGain(int voice, float gain) = 0;
    virtual void SetPitch(int voice, float pitch) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    virtual void Stop(int voice) = 0;
};

}  // namespace engine
