/*
 * Turns button presses into events for the flow or into a dialog, after checking that the menu is
 * live. Scene and option changes are only requested by event name; the dialog is opened here and
 * then filled through Init.
 */
#include "samples/sample/SampleMenuMain.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/FsmEntity.h"
#include "framework/ui/MenuManager.h"
#include "samples/sample/SampleModalMenu.h"

namespace QXPackage::Sample {

ENGINE_REFLECT(SampleMenuMain) {
    type.BaseType<Menu>();
    type.Method("OnButtonNextScene", &SampleMenuMain::OnButtonNextScene);
    type.Method("OnButtonOption", &SampleMenuMain::OnButtonOption);
    type.Method("OnButtonModal", &SampleMenuMain::OnButtonModal);
}

void SampleMenuMain::OnButtonNextScene() {
    if (_MenuLifeStep() != MenuLifeStep::Live) return;
    FsmEntity::SendEvent("LOAD_SCENE");
}

void SampleMenuMain::OnButtonOption() {
    if (_MenuLifeStep() != MenuLifeStep::Live) return;
    FsmEntity::SendEvent("OPTION");
}

void SampleMenuMain::OnButtonModal() {
    if (_MenuLifeStep() != MenuLifeStep::Live) return;
    MenuManager* menus = MenuManager::Instance();
    if (!menus) return;
    auto* modal = menus->OpenModalMenu<SampleModalMenu>(std::string(SampleModalMenu::MenuName));
    // There is nothing to fill when no dialog was opened, so the press ends quietly.
    if (!modal) return;
    ModalContents contents;
    contents.message = "Sample modal contents.";
    contents.yesCaption = "Yes";
    contents.noCaption = "No";
    contents.subCaption = "Cancel";
    // The callbacks capture nothing, so they can run after this method has returned and do not
    // depend on this menu still existing.
    contents.yesCallback = [] { engine::Log::Info("Yes"); };
    contents.noCallback = [] { engine::Log::Info("No"); };
    contents.subCallback = [] { engine::Log::Info("Cancel"); };
    modal->Init(contents);
}

}  // namespace QXPackage::Sample
