// Plays clips: one looping or single clip, plus one-shots, routed to a mixer group.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    static constexpr std::string_view ClassName = "engine.AudioSource";
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;
    std::string mixerGroup;

    void Play();
    void Stop();
    void Pause();
    void PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale = 1.0f);
    bool isPlaying() const { return _playing; }
    float time() const { return _time; }
    void setTime(float t) { _time = t; }

    void Awake() override;
    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("clip", clip);
        v("volume", volume);
        v("pitch", pitch);
        v("loop", loop);
        v("playOnAwake", playOnAwake);
        v("mute", mute);
        v("mixerGroup", mixerGroup);
    }

private:
    bool _playing = false;
    float _time = 0;
};

}  // namespace engine
