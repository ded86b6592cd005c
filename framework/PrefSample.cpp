/*
 * Keeps three volumes and a language in the preference store, each under its own key. LoadPref and
 * SavePref must agree on the keys, or a saved value would not be read back. The Def fields serve
 * both as the fallbacks passed on loading and as the values of a reset.
 */
#include "framework/PrefSample.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/services/Prefs.h"

namespace QXPackage {

void PrefSample::LoadPref() {
    sampleVolumeMaster = engine::Prefs::GetFloat("sample.volumeMaster", sampleVolumeMasterDef);
    sameplVolumeBGM = engine::Prefs::GetFloat("sample.volumeBGM", sampleVolumeBGMDef);
    sampleVolumeEffect = engine::Prefs::GetFloat("sample.volumeEffect", sampleVolumeEffectDef);
    sampleLanguage = engine::Prefs::GetString("sample.language", sampleLanguageDef);
}

void PrefSample::SavePref() {
    engine::Prefs::SetFloat("sample.volumeMaster", sampleVolumeMaster);
    engine::Prefs::SetFloat("sample.volumeBGM", sameplVolumeBGM);
    engine::Prefs::SetFloat("sample.volumeEffect", sampleVolumeEffect);
    engine::Prefs::SetString("sample.language", sampleLanguage);
}

void PrefSample::ResetPref() {
    sampleVolumeMaster = sampleVolumeMasterDef;
    sameplVolumeBGM = sampleVolumeBGMDef;
    sampleVolumeEffect = sampleVolumeEffectDef;
    sampleLanguage = sampleLanguageDef;
    // Without this save the next LoadPref would bring the old stored values back.
    SavePref();
}

ENGINE_REFLECT(PrefSample) {
    type.BaseType<Pref<>>();
}

}  // namespace QXPackage
