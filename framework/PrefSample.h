// A sample of a user-options asset: volumes and a language with authored
// defaults, kept in the preference store under "sample.*" keys.
#pragma once

#include <string>
#include <string_view>

#include "framework/Pref.h"

namespace QXPackage {

class PrefSample : public Pref<PrefSample> {
public:
    static constexpr std::string_view ClassName = "QXPackage.PrefSample";

    float sampleVolumeMasterDef = 1, sampleVolumeBGMDef = 1, sampleVolumeEffectDef = 1;
    std::string sampleLanguageDef = "english";
    float sampleVolumeMaster = 1, sameplVolumeBGM = 1, sampleVolumeEffect = 1;
    std::string sampleLanguage = "english";

    // Reads the current values from the store, each defaulting to its authored default.
    void LoadPref() override;
    // Writes the current values; the store is not flushed to its file.
    void SavePref() override;
    void ResetPref() override;

    template <class V>
    void Fields(V& v) {
        v("sampleVolumeMasterDef", sampleVolumeMasterDef);
        v("sampleVolumeBGMDef", sampleVolumeBGMDef);
        v("sampleVolumeEffectDef", sampleVolumeEffectDef);
        v("sampleLanguageDef", sampleLanguageDef);
        v("sampleVolumeMaster", sampleVolumeMaster);
        v("sameplVolumeBGM", sameplVolumeBGM);
        v("sampleVolumeEffect", sampleVolumeEffect);
        v("sampleLanguage", sampleLanguage);
    }
};

}  // namespace QXPackage
