/*
 * Keeps the check mark in line with the stored option: it is refreshed on enable and after each
 * press, and the options are saved on disable.
 */
#include "game/screens/battle/UIBattleDetailToggle.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/data/GameSimulData.h"
#include "game/data/PrefStandard.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UIBattleDetailToggle) {
    type.Method("OnButtonToggle", &UIBattleDetailToggle::OnButtonToggle);
}

void UIBattleDetailToggle::OnEnable() {
    UpdateUI();
}

void UIBattleDetailToggle::OnDisable() {
    if (auto options = PrefStandard::Instance()) options->SavePref();
}

void UIBattleDetailToggle::UpdateUI() {
    auto options = PrefStandard::Instance();
    // Without options the mark is off, as it is for a value of 0.
    if (_oCheck) _oCheck->SetActive(options && options->detailedBattleScene > 0);
}

void UIBattleDetailToggle::OnButtonToggle() {
    if (auto options = PrefStandard::Instance()) options->detailedBattleScene = 0;
    // The simulation flag is cleared together with the option.
    if (auto simul = GameSimulData::Instance()) simul->_isSimulation = false;
    UpdateUI();
}

}  // namespace QXPackage::Vorlane
