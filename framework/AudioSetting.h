// The audio settings in "Audio" (the one with the highest priority is used, the
// first found among equals): the repeat windows of the throttle, the templates of
// the shared, spawned and music sources, the default volumes, and the mixer with
// the decibel range of its music and effect parameters ("volumeBgm", "volumeEff").
#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioMixer.h"
#include "engine/resources/Asset.h"
#include "engine/resources/LoadedObject.h"

namespace QXPackage {

class AudioSetting : public engine::Asset {
public:
    static constexpr std::string_view ClassName = "QXPackage.AudioSetting";

    int priority = 0;
    float repeatTimeWindow = 0.5f;
    float repeatDisableTimeWindow = 0.1f;
    // Templates whose root carries an AudioSource.
    engine::LoadedObject spawningAudioSource;
    engine::LoadedObject defaultAudioSource;
    engine::LoadedObject bgmAudioSource;
    bool unloadUnuseBGM = false;
    float defaultBGMVol = 1;
    float defaultEffVol = 1;
    std::shared_ptr<engine::AudioMixer> audioMixer;
    float audioBgmMinDb = -80, audioBgmMaxDb = 0;
    float audioEffMinDb = -80, audioEffMaxDb = 0;

    template <class V>
    void Fields(V& v) {
        v("priority", priority);
        v("repeatTimeWindow", repeatTimeWindow);
        v("repeatDisableTimeWindow", repeatDisableTimeWindow);
        v("spawningAudioSource", spawningAudioSource);
        v("defaultAudioSource", defaultAudioSource);
        v("bgmAudioSource", bgmAudioSource);
        v("unloadUnuseBGM", unloadUnuseBGM);
        v("defaultBGMVol", defaultBGMVol);
        v("defaultEffVol", defaultEffVol);
        v("audioMixer", audioMixer);
        v("audioBgmMinDb", audioBgmMinDb);
        v("audioBgmMaxDb", audioBgmMaxDb);
        v("audioEffMinDb", audioEffMinDb);
        v("audioEffMaxDb", audioEffMaxDb);
    }
};

}  // namespace QXPackage
