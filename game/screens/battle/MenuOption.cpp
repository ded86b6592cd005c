/*
 * Shows the stored options as on/off marks and changes them from the button handlers. The sound
 * handlers share one path: write the new value to PrefStandard, pass it to Audio, then redraw
 * through UpdateUI, which reads the options back rather than being told what changed. SavePref is
 * called only in OnDisable, so until then a change lives in the shared options object. Navigation
 * leaves as FsmEntity events, and the colour picker reports back through a callback.
 */
#include "game/screens/battle/MenuOption.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Audio.h"
#include "framework/FsmEntity.h"
#include "framework/Localization.h"
#include "game/data/GameSimulData.h"
#include "game/data/PrefGame.h"
#include "game/data/PrefStandard.h"
#include "game/screens/battle/UITeamColorSelect.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuOption) {
    type.BaseType<Menu>();
    type.Method("OnButtonToggleBgm", &MenuOption::OnButtonToggleBgm);
    type.Method("OnButtonToggleEffect", &MenuOption::OnButtonToggleEffect);
    type.Method("OnButtonToggleDetailedBattleScene", &MenuOption::OnButtonToggleDetailedBattleScene);
    type.Method("OnButtonColorSelect", &MenuOption::OnButtonColorSelect);
    type.Method("OnButtonInquiry", &MenuOption::OnButtonInquiry);
    type.Method("OnButtonGpg", &MenuOption::OnButtonGpg);
    type.Method("OnButtonLangage", &MenuOption::OnButtonLangage);
    type.Method("OnBackEvent", &MenuOption::OnBackEvent);
}

void MenuOption::OnEnable() {
    // The picker starts hidden on each opening, so PickerOpen is false and the first back press
    // leaves the menu.
    if (_uiColorSelect) _uiColorSelect->sceneObject()->SetActive(false);
    UpdateUI();
}

void MenuOption::OnDisable() {
    if (auto options = PrefStandard::Instance()) options->SavePref();
}

void MenuOption::UpdateUI() {
    auto options = PrefStandard::Instance();
    if (!options) return;
    if (_oBgm) _oBgm->SetActive(options->volumeBGM > 0);
    if (_oEff) _oEff->SetActive(options->volumeEffect > 0);
    if (_oDetailedBattle) _oDetailedBattle->SetActive(options->detailedBattleScene > 0);
    auto tuning = PrefGame::Instance();
    size_t colour = size_t(UITeamColorSelect::ChosenColor());
    // A negative colour index becomes a huge size_t, so this one comparison rejects both ends of
    // the range and the image keeps its old colour.
    if (_iTeamColor && tuning && colour < tuning->_teamColors.size())
        _iTeamColor->color = tuning->_teamColors[colour];
    if (_tLanguage) _tLanguage->SetText(Localization::Get(Localization::mLanguage));
}

void MenuOption::OnButtonToggleBgm() {
    auto options = PrefStandard::Instance();
    if (!options) return;
    // The volume is used as a switch and its level is not remembered: 0.4 goes to 0, and the next
    // press gives 1, not 0.4.
    options->volumeBGM = options->volumeBGM > 0 ? 0.0f : 1.0f;
    Audio::SetVolumeBgm(options->volumeBGM);
    UpdateUI();
}

void MenuOption::OnButtonToggleEffect() {
    auto options = PrefStandard::Instance();
    if (!options) return;
    options->volumeEffect = options->volumeEffect > 0 ? 0.0f : 1.0f;
    Audio::SetVolumeEff(options->volumeEffect);
    UpdateUI();
}

void MenuOption::OnButtonToggleDetailedBattleScene() {
    if (auto options = PrefStandard::Instance()) options->detailedBattleScene = 0;
    if (auto simul = GameSimulData::Instance()) simul->_isSimulation = false;
    UpdateUI();
}

void MenuOption::OnButtonColorSelect() {
    if (!_uiColorSelect) return;
    _uiColorSelect->sceneObject()->SetActive(true);
    engine::Ref<MenuOption> self(this);
    // The callback captures a Ref and tests it before use, because the picker holds on to it
    // beyond this call.
    _uiColorSelect->Init([self] {
        if (self) self->UpdateUI();
    });
}

void MenuOption::OnButtonInquiry() {
    FsmEntity::SendEvent("INQUIRY");
}

void MenuOption::OnButtonGpg() {
    FsmEntity::SendEvent(0, "GPG");
}

void MenuOption::OnButtonLangage() {
    FsmEntity::SendEvent("LANGUAGE");
}

bool MenuOption::PickerOpen() const {
    return _uiColorSelect && _uiColorSelect->sceneObject()->activeSelf();
}

void MenuOption::OnBackEvent() {
    // While the picker is open, back goes to it, and the return keeps EXIT from being sent as
    // well.
    if (PickerOpen()) {
        _uiColorSelect->OnButtonClose();
        return;
    }
    FsmEntity::SendEvent("EXIT");
}

}  // namespace QXPackage::Vorlane
