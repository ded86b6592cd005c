/*
 * Steps through lists of sound names, one entry per button press, and passes slider values to
 * Audio. Start resolves the effect clips and sets the sliders from the current volumes, so it must
 * run before the spawn button has anything to play.
 */
#include "samples/sample/SampleMenuAudio.h"

#include <glm/vec3.hpp>

#include "engine/reflect/TypeRegistry.h"
#include "framework/Audio.h"

namespace QXPackage::Sample {

ENGINE_REFLECT(SampleMenuAudio) {
    type.Method("OnButtonSoundPlay", &SampleMenuAudio::OnButtonSoundPlay);
    type.Method("OnButtonBundleSoundPlay", &SampleMenuAudio::OnButtonBundleSoundPlay);
    type.Method("OnButtonSoundSpawnPlay", &SampleMenuAudio::OnButtonSoundSpawnPlay);
    type.Method("OnButtonBGMPlay", &SampleMenuAudio::OnButtonBGMPlay);
    type.Method("OnSliderBGMVol", &SampleMenuAudio::OnSliderBGMVol);
    type.Method("OnSliderEffectVol", &SampleMenuAudio::OnSliderEffectVol);
}

namespace {

// The name at the index, moving the index on (back to 0 after the last).
template <class T>
const T* Next(const std::vector<T>& list, int& index) {
    if (list.empty()) return nullptr;
    // An index outside the list starts over at 0.
    if (index < 0 || size_t(index) >= list.size()) index = 0;
    const T* at = &list[size_t(index)];
    // With three entries, index 2 returns the last one and leaves 0 for the next press.
    index = size_t(index) + 1 >= list.size() ? 0 : index + 1;
    return at;
}

}  // namespace

void SampleMenuAudio::Start() {
    // Keeps clip the same length as audioName, entry for entry.
    clip.clear();
    for (const std::string& name : audioName) clip.push_back(Audio::GetAudioData(name).clip);
    // Set without notifying, so showing the volume does not run the slider's change handler.
    if (bgmVolSlider) bgmVolSlider->SetValueWithoutNotify(Audio::VolumeBgm());
    if (effectVolSlider) effectVolSlider->SetValueWithoutNotify(Audio::VolumeEff());
}

void SampleMenuAudio::OnButtonSoundPlay() {
    // Shares audioIndex with the spawn button, so pressing the two in turn walks on through one
    // list.
    if (const std::string* name = Next(audioName, audioIndex)) Audio::PlayOneShot(*name, 0);
}

void SampleMenuAudio::OnButtonBundleSoundPlay() {
    if (const std::string* name = Next(bundleAudioName, bundleAudioIndex)) Audio::PlayOneShot(*name, 1);
}

void SampleMenuAudio::OnButtonSoundSpawnPlay() {
    // The clips are one per name of audioName, so they share its index.
    if (const auto* c = Next(clip, audioIndex); c && *c) Audio::PlayOneShotSpawning(*c, 1, glm::vec3(0));
}

void SampleMenuAudio::OnButtonBGMPlay() {
    if (const std::string* name = Next(bgmName, bgmIndex)) Audio::PlayBgm(*name, 0.5f);
}

void SampleMenuAudio::OnSliderBGMVol() {
    if (bgmVolSlider) Audio::SetVolumeBgm(bgmVolSlider->value());
}

void SampleMenuAudio::OnSliderEffectVol() {
    if (effectVolSlider) Audio::SetVolumeEff(effectVolSlider->value());
}

}  // namespace QXPackage::Sample
