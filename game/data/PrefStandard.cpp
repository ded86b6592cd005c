/*
 * Moves the player's options between the preference store and the fields, and applies those that
 * act on the running game. LoadPref fills each value from the store or its fallback, checks the
 * colour, then switches the language and sets the frame rate and sleep timeout. ResetPref ends in
 * SavePref, so a reset reaches the store at once.
 */
#include "game/data/PrefStandard.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/services/Prefs.h"
#include "framework/Localization.h"
#include "game/data/GameSimulData.h"
#include "game/data/PrefGame.h"

namespace QXPackage::Vorlane {

void PrefStandard::LoadPref() {
    volumeMaster = engine::Prefs::GetFloat("volumeMaster", volumeMasterDef);
    volumeBGM = engine::Prefs::GetFloat("volumeBGM", volumeBGMDef);
    volumeEffect = engine::Prefs::GetFloat("volumeEffect", volumeEffectDef);
    // The fallback is whatever GetDefaultLanguage picks, not the authored languageDef that
    // ResetPref uses.
    language = engine::Prefs::GetString("language", Pref<PrefStandard>::GetDefaultLanguage());
    teamColorId = engine::Prefs::GetInt("teamColor", teamColorIdDef);
    detailedBattleScene = engine::Prefs::GetInt("detailedBattleScene", detailedBattleSceneDef);
    // A stored colour outside the palette (a damaged store or a smaller palette) falls back to 0.
    if (auto tuning = Pref<PrefGame>::Instance()) {
        // With 8 colours, 0 to 7 pass while 8 or -1 becomes 0; an empty palette leaves the value
        // unchecked.
        int32_t n = int32_t(tuning->_teamColors.size());
        if (n > 0 && (teamColorId < 0 || teamColorId >= n)) {
            engine::Log::Warningf("PrefStandard: stored team colour {} is outside the palette of {}; using 0",
                                  teamColorId, n);
            teamColorId = 0;
        }
    }
    Localization::setLanguage(language);
    // With simulation data present, the detailed scene is switched off whatever was stored, and
    // the authored default decides the simulation flag.
    if (GameSimulData::Instance()) {
        detailedBattleScene = 0;
        GameSimulData::setIsSimulation(detailedBattleSceneDef > 0);
    }
    UpdateFrameRate();
    UpdateNeverSleep();
}

void PrefStandard::SavePref() {
    engine::Prefs::SetFloat("volumeMaster", volumeMaster);
    engine::Prefs::SetFloat("volumeBGM", volumeBGM);
    engine::Prefs::SetFloat("volumeEffect", volumeEffect);
    engine::Prefs::SetString("language", language);
    engine::Prefs::SetInt("teamColor", teamColorId);
    engine::Prefs::SetInt("detailedBattleScene", detailedBattleScene);
    // A failed write is only logged; the values in memory stay in use.
    if (!engine::Prefs::Save()) engine::Log::Error("PrefStandard: the preference store could not be written");
}

void PrefStandard::ResetPref() {
    volumeMaster = volumeMasterDef;
    volumeBGM = volumeBGMDef;
    volumeEffect = volumeEffectDef;
    language = languageDef;
    teamColorId = teamColorIdDef;
    detailedBattleScene = detailedBattleSceneDef;
    SavePref();
}

void PrefStandard::UpdateFrameRate() {
    engine::Application::setTargetFrameRate(60);
}

void PrefStandard::UpdateNeverSleep() {
    engine::Application::setSleepTimeout(-1);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::PrefStandard) {
    type.BaseType<QXPackage::Pref<>>();
}
