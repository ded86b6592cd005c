/*
 * Turns the buttons of the main menu into events for the state machine and decides which of the
 * two stage buttons is shown. That choice is made from the player's campaign progress when the
 * screen is enabled, so progress made while it stays open needs another UpdateUI call. The locked
 * button sends no event and just opens a dialog.
 */
#include "game/screens/frontend/MenuSelectGameType.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/FsmEntity.h"
#include "framework/Localization.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/ModalNormal.h"
#include "game/data/UserData.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuSelectGameType) {
    type.BaseType<Menu>();
    type.Method("OnButtonCustome", &MenuSelectGameType::OnButtonCustome);
    type.Method("OnButtonCampaign", &MenuSelectGameType::OnButtonCampaign);
    type.Method("OnButtonStage", &MenuSelectGameType::OnButtonStage);
    type.Method("OnButtonManageShip", &MenuSelectGameType::OnButtonManageShip);
    type.Method("OnButtonOption", &MenuSelectGameType::OnButtonOption);
    type.Method("OnButtonHelp", &MenuSelectGameType::OnButtonHelp);
    type.Method("OnButtonLockedStageMode", &MenuSelectGameType::OnButtonLockedStageMode);
}

void MenuSelectGameType::OnEnable() {
    UpdateUI();
}

void MenuSelectGameType::UpdateUI() {
    auto user = UserData::Instance;
    // An index below 0 means no chapter has been cleared: -1 selects the locked button, 0 already
    // selects the stage button. Missing user data counts as locked.
    bool locked = !user || user->_clearedCampaignIndex < 0;
    _stageModeState.Select(locked ? 1 : 0);
}

void MenuSelectGameType::OnButtonCustome() {
    FsmEntity::SendEvent("CUSTOM");
}
void MenuSelectGameType::OnButtonCampaign() {
    FsmEntity::SendEvent("CAMPAIGN");
}
// The lock is not tested here; it rests on UpdateUI having selected the other button.
void MenuSelectGameType::OnButtonStage() {
    engine::Log::Info("--");
    FsmEntity::SendEvent("STAGE");
}
void MenuSelectGameType::OnButtonManageShip() {
    FsmEntity::SendEvent("SHIP_MANAGE");
}
void MenuSelectGameType::OnButtonOption() {
    FsmEntity::SendEvent("OPTION");
}
void MenuSelectGameType::OnButtonHelp() {
    FsmEntity::SendEvent("HELP");
}

void MenuSelectGameType::OnButtonLockedStageMode() {
    auto* menus = MenuManager::Instance();
    if (!menus) return;
    // The dialog has a message and a single caption, with no callback, since there is nothing to
    // decide.
    if (auto* modal = menus->OpenMenu<ModalNormal>("modalNormal")) {
        ModalContents contents;
        contents.message = Localization::Get("lockedStage");
        contents.yesCaption = Localization::Get("ok");
        modal->Init(contents);
    }
}

}  // namespace QXPackage::Vorlane
