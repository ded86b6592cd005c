// The player's options (volumes, language, team colour, detailed battle scene),
// kept in the preference store rather than in the saved progress. Loading them
// also sets the frame rate to 60 and keeps the screen awake.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/Pref.h"

namespace QXPackage::Vorlane {

class PrefStandard : public Pref<PrefStandard> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.PrefStandard";

    // Authored defaults.
    float volumeMasterDef = 1;
    float volumeBGMDef = 1;
    float volumeEffectDef = 1;
    std::string languageDef;
    int32_t teamColorIdDef = 0;
    int32_t detailedBattleSceneDef = 0;
    // Current values.
    float volumeMaster = 1;
    float volumeBGM = 1;
    float volumeEffect = 1;
    std::string language;
    int32_t teamColorId = 0;
    int32_t detailedBattleScene = 0;  // above 0: on

    void LoadPref() override;
    void SavePref() override;
    // Every option back to its default, then saved; the shown language stays until the next switch.
    void ResetPref() override;
    static void UpdateFrameRate();
    static void UpdateNeverSleep();

    template <class V>
    void Fields(V& v) {
        v("volumeMasterDef", volumeMasterDef);
        v("volumeBGMDef", volumeBGMDef);
        v("volumeEffectDef", volumeEffectDef);
        v("languageDef", languageDef);
        v("teamColorIdDef", teamColorIdDef);
        v("detailedBattleSceneDef", detailedBattleSceneDef);
        v("volumeMaster", volumeMaster);
        v("volumeBGM", volumeBGM);
        v("volumeEffect", volumeEffect);
        v("language", language);
        v("teamColorId", teamColorId);
        v("detailedBattleScene", detailedBattleScene);
    }
};

}  // namespace QXPackage::Vorlane
