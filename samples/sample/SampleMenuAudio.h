// Sample of the sound service: buttons play the next registered sound, the
// next bundle sound, the next clip from a spawned source and the next music
// (0.5 s cross-fade), each list wrapping round; two sliders set the music and
// effect volumes.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/resources/AssetBundle.h"
#include "engine/ui/Slider.h"

namespace QXPackage::Sample {

class SampleMenuAudio : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Sample.SampleMenuAudio";

    std::vector<std::string> bgmName;
    std::vector<std::string> audioName;
    std::vector<std::string> bundleAudioName;
    engine::Ref<engine::Slider> bgmVolSlider;
    engine::Ref<engine::Slider> effectVolSlider;
    int bgmIndex = 0;
    int audioIndex = 0;
    int bundleAudioIndex = 0;
    std::vector<std::shared_ptr<engine::AudioClip>> clip;
    std::shared_ptr<engine::AssetBundle> audioBundle;

    void Start() override;
    void OnButtonSoundPlay();
    void OnButtonBundleSoundPlay();
    void OnButtonSoundSpawnPlay();
    void OnButtonBGMPlay();
    void OnSliderBGMVol();
    void OnSliderEffectVol();

    template <class V>
    void Fields(V& v) {
        v("bgmName", bgmName);
        v("audioName", audioName);
        v("bundleAudioName", bundleAudioName);
        v("bgmVolSlider", bgmVolSlider);
        v("effectVolSlider", effectVolSlider);
    }
};

}  // namespace QXPackage::Sample
