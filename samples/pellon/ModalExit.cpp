/*
 * Ties the game's pause to the life of the dialog: enabling it pauses, disabling it saves the
 * options and resumes. The yes, inquiry and cloud save buttons first send their event and then
 * close the dialog through the menu manager. The toggle changes the option in memory and redraws
 * without closing.
 */
#include "samples/pellon/ModalExit.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/FsmEntity.h"
#include "framework/PauseGame.h"
#include "framework/ui/MenuManager.h"
#include "game/data/GameSimulData.h"
#include "game/data/PrefStandard.h"

namespace QXPackage::Pellon {

ENGINE_REFLECT(ModalExit) {
    type.BaseType<Menu>();
    type.Method("OnButtonYes", &ModalExit::OnButtonYes);
    type.Method("OnButtonCloudSave", &ModalExit::OnButtonCloudSave);
    type.Method("OnButtonInquiry", &ModalExit::OnButtonInquiry);
    type.Method("OnButtonOtherGames", &ModalExit::OnButtonOtherGames);
    type.Method("OnButtonToggleDetailedBattleScene", &ModalExit::OnButtonToggleDetailedBattleScene);
}

void ModalExit::OnEnable() {
    MenuWithTween<ModalExit>::OnEnable();
    engine::Log::Info("======pause");
    PauseGame::Pause();
    UpdateDisplay();
}

void ModalExit::OnDisable() {
    engine::Log::Info("======    resume");
    // Saving here also stores the toggle's change, which its handler does not save itself.
    if (auto& options = Vorlane::PrefStandard::Instance()) options->SavePref();
    PauseGame::Resume();
    MenuWithTween<ModalExit>::OnDisable();
}

void ModalExit::UpdateDisplay() {
    auto& options = Vorlane::PrefStandard::Instance();
    // Missing options count as off, so the object is hidden then.
    if (_oDetailedBattleScene) _oDetailedBattleScene->SetActive(options && options->detailedBattleScene > 0);
}

void ModalExit::OnButtonToggleDetailedBattleScene() {
    // This goes one way: a second press leaves the option at 0.
    if (auto& options = Vorlane::PrefStandard::Instance()) options->detailedBattleScene = 0;
    if (auto& simul = Vorlane::GameSimulData::Instance()) simul->_isSimulation = false;
    UpdateDisplay();
}

void ModalExit::CloseSelf() {
    // Without a menu manager nothing is closed.
    if (auto* menus = MenuManager::Instance()) menus->CloseMenu<ModalExit>(sceneObject());
}

void ModalExit::OnButtonYes() {
    FsmEntity::SendEvent("EXIT");
    CloseSelf();
}

void ModalExit::OnButtonInquiry() {
    FsmEntity::SendEvent("INQUIRY");
    CloseSelf();
}

void ModalExit::OnButtonCloudSave() {
    FsmEntity::SendEvent(0, "GPG");
    CloseSelf();
}

void ModalExit::OnButtonOtherGames() {}

// Going back closes the dialog without sending an event, so it works as a cancel.
void ModalExit::OnBackEvent() {
    CloseSelf();
}

}  // namespace QXPackage::Pellon
