// The game's sound service. Effects play by name, once, on the shared source
// "[Default Audio Source]" or on a source spawned at a position that destroys
// itself when its clip ends; quick repeats of a repeat group are throttled on the
// real clock. One music layer and one ambient layer each change by cross-fading
// (on scaled time) between two alternating sources. The music and effect volumes
// (0 to 1) set the mixer's "volumeBgm" and "volumeEff" in decibels; the ambient
// layer follows the effect volume. Sounds come from the providers in "Audio".
// Main thread only.
#pragma once

#include <glm/glm.hpp>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "framework/AudioData.h"
#include "framework/AudioSetting.h"

namespace QXPackage {

class Audio {
public:
    using SourceSlots = std::array<engine::Ref<engine::AudioSource>, 2>;

    static inline std::shared_ptr<AudioSetting> _audioSetting;
    static inline std::string _lastBgmCache;
    static inline std::string _lastAmbientCache;
    static inline float _volumeBgm = 1;
    static inline float _volumeEff = 1;
    static inline std::unordered_map<std::string, float> _audioLastPlayTime;
    // Absent until start-up.
    static inline std::optional<std::unordered_map<std::string, AudioData>> _preparedDict;
    static inline SourceSlots _bgmArray;
    static inline std::array<std::string, 2> _bgmBundleName;
    static inline int _currentBgmIndex = 0;
    static inline SourceSlots _ambientArray;
    static inline std::array<std::string, 2> _ambientBundleName;
    static inline int _currentAmbientIndex = 0;
    static inline engine::TweenPtr _crossFadeBgmSeq;
    static inline engine::TweenPtr _crossFadeAmbientSeq;
    static inline engine::Ref<engine::AudioSource> _defaultAudioSource;

    // Start-up (after the first scene has loaded); running it again starts afresh.
    static void Init();

    static float VolumeBgm() { return _volumeBgm; }
    static void SetVolumeBgm(float v);
    static float VolumeEff() { return _volumeEff; }
    static void SetVolumeEff(float v);

    // The registered entry, or the empty entry.
    static AudioData GetAudioData(const std::string& name);
    static bool IsRepeatAvailable(const std::string& audioGroupName);

    // volume 0 plays at the entry's volume; the source is the shared one unless given.
    static engine::AudioSource* PlayOneShot(const std::string& name, float volume = 0,
                                            engine::AudioSource* aSrc = nullptr);
    // aSrc is the template of the spawned source (the settings' spawning template when none).
    static engine::AudioSource* PlayOneShotSpawning(const std::string& name, const glm::vec3& pos,
                                                    const engine::AudioSource* aSrc = nullptr);
    static engine::AudioSource* PlayOneShotSpawningPitch(const std::string& name, const glm::vec3& pos,
                                                         float volume, float pitch,
                                                         const engine::AudioSource* aSrc = nullptr);
    static engine::AudioSource* PlayOneShotSpawning(const std::shared_ptr<engine::AudioClip>& clip,
                                                    float volume, const glm::vec3& pos);
    static engine::AudioSource* PlayOneShotSpawningPitch(const std::shared_ptr<engine::AudioClip>& clip,
                                                         float volume, float pitch, const glm::vec3& pos);

    static engine::AudioSource* PlayBgm(const std::string& name, float crossFade);
    static engine::AudioSource* PlayBgm(const std::shared_ptr<engine::AudioClip>& clip, float crossFade);
    static engine::AudioSource* PlayAmbient(const std::string& name, float crossFade);
    static engine::AudioSource* PlayAmbient(const std::shared_ptr<engine::AudioClip>& clip, float crossFade);
    static void RemoveBgm(int index);
    static void RemoveAmbient(int index);

    static void PlayAudioDataWithSource(const AudioData& audioData, engine::AudioSource* aSrc, bool isLoop);
    static void PlayAudioDataWithSource(const AudioData& audioData, engine::AudioSource* aSrc, float volume,
                                        float pitch, bool isLoop);
};

}  // namespace QXPackage
