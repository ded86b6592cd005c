/*
 * Resolves sound names to registry entries and plays them on engine sources, keeping all state in
 * the static fields of Audio so that music and ambience can share one set of layer helpers. Named
 * effects look up the entry, pass the repeat throttle, resolve the clip and play on the shared
 * source or a spawned one. Layer calls go through PlayLayer, which moves between two slots and
 * leaves the old one to the fade's completion callback. Init must run before names resolve; until
 * then lookups give the empty entry and named calls play nothing.
 */
#include "framework/Audio.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StartupHooks.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/services/Prefs.h"
#include "engine/tween/Tweens.h"
#include "framework/AssetBundleManager.h"
#include "framework/AudioProvider.h"

namespace QXPackage {
namespace {

using engine::AudioSource;

// A handle can still reach a source that is waiting to be destroyed, so a pending mark on the
// source or on its scene object already counts as gone.
bool Live(const engine::Ref<AudioSource>& ref) {
    AudioSource* s = ref.get();
    return s && !s->isDestroyPending() && !s->sceneObject()->isDestroyPending();
}

// A new source: a copy of the template's source (or a plain one), at a position.
AudioSource* MakeSource(const AudioSource* templateSource, const glm::vec3& pos) {
    AudioSource* src = nullptr;
    if (templateSource) {
        src = engine::Instantiate(templateSource);
    } else {
        src = engine::SceneObject::Create("AudioSource")->AddComponent<AudioSource>();
    }
    if (!src) return nullptr;
    src->transform()->setPosition(pos);
    // glm::quat takes w first, so this is the identity rotation; a copied template would otherwise
    // bring its own.
    src->transform()->setRotation(glm::quat(1, 0, 0, 0));
    return src;
}

// Gives null for a missing template or a root without an AudioSource, and MakeSource then builds a
// plain source.
const AudioSource* TemplateSource(const engine::LoadedObject& t) {
    engine::SceneObject* root = t.AsTemplate();
    return root ? root->GetComponent<AudioSource>() : nullptr;
}

const AudioSource* SpawningTemplate() {
    return Audio::_audioSetting ? TemplateSource(Audio::_audioSetting->spawningAudioSource) : nullptr;
}

// A bundled entry ignores its clip field and loads through its bundle during the call; when the
// bundle cannot be had, the result is null.
std::shared_ptr<engine::AudioClip> ClipOf(const AudioData& data) {
    if (!data.useAssetBundle) return data.clip;
    auto bundle = AssetBundleManager::GetAssetBundleFromFile(data.bundleName);
    return bundle ? bundle->LoadAsset<engine::AudioClip>(data.assetName) : nullptr;
}

void PlayClip(AudioSource* src, const std::shared_ptr<engine::AudioClip>& clip, float volume, float pitch,
              bool loop) {
    src->clip = clip;
    src->volume = volume;
    src->pitch = pitch;
    src->loop = loop;
    src->Play();
}

// A spawned one-shot ends with its clip. Without a clip, or at pitch 0 (where it
// would never end), nothing plays and the source goes at once.
AudioSource* FinishSpawned(AudioSource* src, const std::shared_ptr<engine::AudioClip>& clip, float pitch) {
    if (!clip || pitch == 0) {
        engine::Destroy(src->sceneObject());
        return nullptr;
    }
    // Faster playback shortens the lifetime: a 3 second clip at pitch 1.5 gets 2 seconds. The
    // absolute value keeps the delay positive for a negative pitch.
    engine::Destroy(src->sceneObject(), clip->length / std::abs(pitch));
    return src;
}

// Maps v linearly onto decibels: with the default range of -80 to 0, v 0.5 gives -40. Nothing
// clamps v here, so it must arrive within 0 to 1.
void SetMixer(const char* parameter, float minDb, float maxDb, float v) {
    if (Audio::_audioSetting && Audio::_audioSetting->audioMixer)
        Audio::_audioSetting->audioMixer->SetFloat(parameter, minDb + (maxDb - minDb) * v);
}

// The two alternating sources of a layer and what belongs to them.
struct Layer {
    // These refer to Audio's static fields, so a Layer passed by value still changes the shared
    // state.
    Audio::SourceSlots& slots;
    std::array<std::string, 2>& bundles;
    int& index;
    engine::TweenPtr& seq;
    std::string& last;
    bool music;
};

Layer MusicLayer() {
    return {Audio::_bgmArray,        Audio::_bgmBundleName, Audio::_currentBgmIndex,
            Audio::_crossFadeBgmSeq, Audio::_lastBgmCache,  true};
}
Layer AmbientLayer() {
    return {Audio::_ambientArray,        Audio::_ambientBundleName, Audio::_currentAmbientIndex,
            Audio::_crossFadeAmbientSeq, Audio::_lastAmbientCache,  false};
}

// An index other than 0 or 1 is ignored. The handle stays in the slot, which is why readers test
// it with Live. The unload setting applies to the ambient layer as well as to music.
void RemoveSlot(Layer layer, int index) {
    if (index < 0 || index > 1) return;
    if (Live(layer.slots[size_t(index)])) engine::Destroy(layer.slots[size_t(index)]->sceneObject());
    const std::string& bundle = layer.bundles[size_t(index)];
    if (!bundle.empty() && Audio::_audioSetting && Audio::_audioSetting->unloadUnuseBGM)
        AssetBundleManager::UnloadAssetBundle(bundle, true);
}

// With "a" live in slot 0, a request for "b" fades slot 0 out, makes slot 1 current, destroys
// whatever was left there and fades "b" in; completion then removes slot 0. If "c" arrives during
// that fade, "b" fades out from its present volume, slot 0 is current again, "a" goes at once and
// "c" takes its place. Asking for the name already live on the current slot returns that source
// unchanged.
AudioSource* PlayLayer(Layer layer, const std::string& name, float crossFade) {
    auto& current = layer.slots[size_t(layer.index)];
    if (Live(current) && layer.last == name) return current.get();
    layer.last = name;
    AudioData data = Audio::GetAudioData(name);

    // The running fade is dropped first, so that two sequences never drive the volume of the same
    // source.
    if (layer.seq) layer.seq->Kill(false);
    layer.seq = engine::Tweens::Sequence();
    if (Live(layer.slots[size_t(layer.index)])) {
        layer.seq->Append(engine::Tweens::Volume(layer.slots[size_t(layer.index)].get(), 0, crossFade));
        layer.index = 1 - layer.index;
    }
    RemoveSlot(layer, layer.index);
    layer.slots[size_t(layer.index)] = nullptr;

    AudioSource* made = nullptr;
    float gate = layer.music ? Audio::_volumeBgm : Audio::_volumeEff;
    // An empty entry just fades the old sound out. At gate 0 no source is made either, but the
    // name stays in last, so the volume setters can start it later.
    if (data.IsNull()) {
        layer.bundles[size_t(layer.index)].clear();
    } else if (gate > 0) {
        const AudioSource* tmpl = nullptr;
        if (Audio::_audioSetting)
            tmpl = TemplateSource(layer.music ? Audio::_audioSetting->bgmAudioSource
                                              : Audio::_audioSetting->defaultAudioSource);
        made = MakeSource(tmpl, glm::vec3(0));
        engine::DontDestroyOnLoad(made->sceneObject());
        if (data.useAssetBundle) layer.bundles[size_t(layer.index)] = data.bundleName;
        Audio::PlayAudioDataWithSource(data, made, true);
        // The call above has just applied the entry's volume, so it is zeroed afterwards for the
        // fade-in to start from silence.
        made->volume = 0;
        layer.slots[size_t(layer.index)] = made;
        layer.seq->Join(engine::Tweens::Volume(made, data.volume, crossFade));
    }
    bool music = layer.music;
    // The callback reads the current index when it runs, not when it is made, and removes the
    // opposite slot, the one that was faded out.
    layer.seq->OnComplete([music] {
        if (music)
            Audio::RemoveBgm(1 - Audio::_currentBgmIndex);
        else
            Audio::RemoveAmbient(1 - Audio::_currentAmbientIndex);
    });
    return made;
}

// A clip played by name registers it under its own name first.
std::string RegisterClip(const std::shared_ptr<engine::AudioClip>& clip) {
    // An entry that already holds this very clip is kept with its authored volume and pitch; a
    // different clip under the same name replaces it, with both at 1. Without a clip or a registry
    // the name is empty, which the layers treat as silence.
    if (!clip || !Audio::_preparedDict) return "";
    auto& dict = *Audio::_preparedDict;
    auto it = dict.find(clip->name());
    if (it == dict.end() || it->second.clip != clip) {
        AudioData data;
        data.name = clip->name();
        data.clip = clip;
        dict[clip->name()] = data;
    }
    return clip->name();
}

}  // namespace

void Audio::Init() {
    _audioLastPlayTime.clear();
    _audioSetting = nullptr;
    for (auto& s : engine::Resources::LoadAll<AudioSetting>("Audio"))
        if (!_audioSetting || s->priority > _audioSetting->priority) _audioSetting = s;
    if (!_audioSetting) {
        engine::Log::Error(
            "no audio settings (QXPackage.AudioSetting) in resources/Audio; built-in values used");
        _audioSetting = std::make_shared<AudioSetting>();
    }
    // Old fades stop before the slots and indices are reset, since their completion would remove a
    // slot chosen from the new indices.
    if (_crossFadeBgmSeq) _crossFadeBgmSeq->Kill(false);
    if (_crossFadeAmbientSeq) _crossFadeAmbientSeq->Kill(false);
    _crossFadeBgmSeq = _crossFadeAmbientSeq = nullptr;
    _preparedDict.emplace();
    _bgmArray = {};
    _bgmBundleName = {};
    _ambientArray = {};
    _ambientBundleName = {};
    _currentBgmIndex = _currentAmbientIndex = 0;
    _lastBgmCache.clear();
    _lastAmbientCache.clear();
    // A name that occurs again overwrites the earlier entry, so the last one read wins.
    for (auto& provider : engine::Resources::LoadAll<AudioProvider>("Audio"))
        for (auto& entry : provider->audioList) (*_preparedDict)[entry.name] = entry;

    // The setters may call the layer players, so the registry must exist and the remembered names
    // must be cleared by now; otherwise a rise from 0 could restart a track of the previous run.
    SetVolumeBgm(engine::Prefs::GetFloat("volumeBGM", _audioSetting->defaultBGMVol));
    SetVolumeEff(engine::Prefs::GetFloat("volumeEffect", _audioSetting->defaultEffVol));

    if (Live(_defaultAudioSource)) engine::Destroy(_defaultAudioSource->sceneObject());
    AudioSource* shared = MakeSource(TemplateSource(_audioSetting->defaultAudioSource), glm::vec3(0));
    shared->sceneObject()->setName("[Default Audio Source]");
    engine::DontDestroyOnLoad(shared->sceneObject());
    _defaultAudioSource = shared;
}

void Audio::SetVolumeBgm(float v) {
    float old = _volumeBgm;
    _volumeBgm = v;
    if (_audioSetting) SetMixer("volumeBgm", _audioSetting->audioBgmMinDb, _audioSetting->audioBgmMaxDb, v);
    // At volume 0 PlayBgm remembers the name but makes no source, so the first rise above 0 starts
    // it here: PlayBgm("town", 1) while muted, then SetVolumeBgm(0.5f), plays "town". A source
    // that is still live simply becomes audible through the mixer.
    if (old == 0 && v > 0 && _preparedDict && !Live(_bgmArray[size_t(_currentBgmIndex)]))
        PlayBgm(_lastBgmCache, 1);
}

void Audio::SetVolumeEff(float v) {
    float old = _volumeEff;
    _volumeEff = v;
    if (_audioSetting) SetMixer("volumeEff", _audioSetting->audioEffMinDb, _audioSetting->audioEffMaxDb, v);
    if (old == 0 && v > 0 && _preparedDict && !Live(_ambientArray[size_t(_currentAmbientIndex)]))
        PlayAmbient(_lastAmbientCache, 1);
}

// Looks up with find so that an unknown name adds nothing to the registry, and returns a copy that
// later registrations do not alter.
AudioData Audio::GetAudioData(const std::string& name) {
    if (!_preparedDict) return AudioData::Null();
    auto it = _preparedDict->find(name);
    return it == _preparedDict->end() ? AudioData::Null() : it->second;
}

bool Audio::IsRepeatAvailable(const std::string& audioGroupName) {
    if (audioGroupName.empty()) return true;
    float now = engine::Time::realtimeSinceStartup();
    if (auto it = _audioLastPlayTime.find(audioGroupName); it != _audioLastPlayTime.end()) {
        float w = _audioSetting ? _audioSetting->repeatTimeWindow : 0;
        float d = _audioSetting ? _audioSetting->repeatDisableTimeWindow : 0;
        float r = engine::Random::Shared().Range(0.0f, std::max(0.0f, w - d));
        // With w 0.5 and d 0.1, r lies between 0 and 0.4. A repeat after 0.05 s is refused
        // whatever the draw, and one after 0.5 s passes. After 0.3 s a draw of 0.15 refuses and
        // 0.25 passes.
        if ((now - it->second) + r < w) return false;
    }
    // The time is stored just for requests that pass, so refused ones do not lengthen the wait.
    _audioLastPlayTime[audioGroupName] = now;
    return true;
}

AudioSource* Audio::PlayOneShot(const std::string& name, float volume, AudioSource* aSrc) {
    if (_volumeEff == 0) return nullptr;
    AudioSource* src = aSrc ? aSrc : _defaultAudioSource.get();
    if (!src) return nullptr;  // before start-up, or after the shared source went with its world
    AudioData data = GetAudioData(name);
    // The throttle comes last because it records the time when it lets a request through.
    if (data.IsNull() || !IsRepeatAvailable(data.groupName)) return nullptr;
    // The entry's volume can be overridden per call, but its pitch is not applied on this path.
    src->PlayOneShot(ClipOf(data), volume != 0 ? volume : data.volume);
    return src;
}

AudioSource* Audio::PlayOneShotSpawning(const std::string& name, const glm::vec3& pos,
                                        const AudioSource* aSrc) {
    if (_volumeEff == 0 || name.empty()) return nullptr;
    AudioData data = GetAudioData(name);
    if (data.IsNull() || !IsRepeatAvailable(data.groupName)) return nullptr;
    AudioSource* src = MakeSource(aSrc ? aSrc : SpawningTemplate(), pos);
    auto clip = ClipOf(data);
    // Sets the lifetime from the same pitch that PlayClip applies next, so the source lasts as
    // long as its sound.
    if (!FinishSpawned(src, clip, data.pitch)) return nullptr;
    PlayClip(src, clip, data.volume, data.pitch, false);
    return src;
}

// The caller's volume and pitch replace the entry's. Volume 0 is taken literally here, unlike in
// PlayOneShot, where it selects the entry's volume.
AudioSource* Audio::PlayOneShotSpawningPitch(const std::string& name, const glm::vec3& pos, float volume,
                                             float pitch, const AudioSource* aSrc) {
    if (_volumeEff == 0 || name.empty()) return nullptr;
    AudioData data = GetAudioData(name);
    if (data.IsNull() || !IsRepeatAvailable(data.groupName)) return nullptr;
    AudioSource* src = MakeSource(aSrc ? aSrc : SpawningTemplate(), pos);
    auto clip = ClipOf(data);
    if (!FinishSpawned(src, clip, pitch)) return nullptr;
    PlayClip(src, clip, volume, pitch, false);
    return src;
}

// Playing a clip directly bypasses the registry, and with it the repeat throttle and the check for
// effect volume 0.
AudioSource* Audio::PlayOneShotSpawning(const std::shared_ptr<engine::AudioClip>& clip, float volume,
                                        const glm::vec3& pos) {
    AudioSource* src = MakeSource(SpawningTemplate(), pos);
    if (!FinishSpawned(src, clip, 1)) return nullptr;
    src->PlayOneShot(clip, volume);
    return src;
}

AudioSource* Audio::PlayOneShotSpawningPitch(const std::shared_ptr<engine::AudioClip>& clip, float volume,
                                             float pitch, const glm::vec3& pos) {
    AudioSource* src = MakeSource(SpawningTemplate(), pos);
    if (!FinishSpawned(src, clip, pitch)) return nullptr;
    // The pitch must be on the source before it plays, to match the lifetime already set from it.
    src->pitch = pitch;
    src->PlayOneShot(clip, volume);
    return src;
}

AudioSource* Audio::PlayBgm(const std::string& name, float crossFade) {
    return PlayLayer(MusicLayer(), name, crossFade);
}
// A null clip becomes the empty name, so this fades the music out.
AudioSource* Audio::PlayBgm(const std::shared_ptr<engine::AudioClip>& clip, float crossFade) {
    return PlayBgm(RegisterClip(clip), crossFade);
}
AudioSource* Audio::PlayAmbient(const std::string& name, float crossFade) {
    return PlayLayer(AmbientLayer(), name, crossFade);
}
AudioSource* Audio::PlayAmbient(const std::shared_ptr<engine::AudioClip>& clip, float crossFade) {
    return PlayAmbient(RegisterClip(clip), crossFade);
}

void Audio::RemoveBgm(int index) {
    RemoveSlot(MusicLayer(), index);
}
void Audio::RemoveAmbient(int index) {
    RemoveSlot(AmbientLayer(), index);
}

void Audio::PlayAudioDataWithSource(const AudioData& audioData, AudioSource* aSrc, bool isLoop) {
    PlayAudioDataWithSource(audioData, aSrc, audioData.volume, audioData.pitch, isLoop);
}

// Applies neither the throttle nor the volume check; PlayLayer does its own check before coming
// here. The given volume and pitch are used instead of the entry's.
void Audio::PlayAudioDataWithSource(const AudioData& audioData, AudioSource* aSrc, float volume, float pitch,
                                    bool isLoop) {
    if (!aSrc) return;
    PlayClip(aSrc, ClipOf(audioData), volume, pitch, isLoop);
}

}  // namespace QXPackage

// Runs Init once the first scene has loaded; the shared source and the registry do not exist
// before that.
ENGINE_STARTUP_HOOK(AfterSceneLoad, QXPackageAudioInit) {
    QXPackage::Audio::Init();
}
