// Plays clips through the sound output: one clip (looping or once) started with
// Play, plus any number of one-shots laid over it. Each frame it advances its
// clips in real time (sound does not stop when the game is paused) and hands the
// output its volume times the gain of its mixer group. Disabling or destroying
// the source stops everything it plays.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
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
    std::shared_ptr<AudioMixer> mixer;  // the mixer of mixerGroup; none plays straight to the output

    AudioSource() = default;
    AudioSource(const AudioSource& other);

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays a clip once over whatever the source plays, at volume x volumeScale.
    void PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale = 1.0f);
    bool isPlaying() const { return _playing; }
    int oneShotCount() const { return int(_oneShots.size()); }
    float time() const { return _time; }
    void setTime(float t) { _time = t; }
    // What the output hears: volume, mute and the mixer group's gain.
    float EffectiveGain() const;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v("clip", clip);
        v("volume", volume);
        v("pitch", pitch);
        v("loop", loop);
        v("playOnAwake", playOnAwake);
        v("mute", mute);
        v("mixerGroup", mixerGroup);
        v("mixer", mixer);
    }

private:
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float scale = 1;
        float time = 0;
        int voice = 0;
    };
    bool VoiceValid() const;
    void StopVoices();

    bool _playing = false;
    bool _paused = false;
    float _time = 0;
    int _voice = 0;
    int _generation = 0;
    std::vector<OneShot> _oneShots;
};

}  // namespace engine
