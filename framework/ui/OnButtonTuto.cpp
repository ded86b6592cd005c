/*
 * Moves the running tutorial on or into a branch, and locks the button briefly between presses.
 */
#include "framework/ui/OnButtonTuto.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/ui/TutorialManager.h"

namespace QXPackage {

ENGINE_REFLECT(OnButtonTuto) {
    type.Method("OnClickCancel", &OnButtonTuto::OnClickCancel);
}

void OnButtonTuto::ButtonAct() {
    TutorialManager* manager = TutorialManager::_instance.get();
    if (!manager || !manager->IsRunning()) return;
    if (!option.allowFastRepeatClick && isClicked) return;
    // A press in the wrong tutorial state does nothing here but still starts the lock below.
    if (!option.useCondition || manager->IsInTutorialState(option.tutorialStates)) {
        if (type == ActionType::Next)
            manager->NextTutorial();
        else
            manager->BranchTutorial(option.branchIndex);
    }
    if (!option.allowFastRepeatClick) Invoke("OnClickCancel", 0.1f);
    isClicked = true;
}

void OnButtonTuto::OnDisable() {
    // Drops the pending unlock, so it cannot cut short the lock of a press made after enabling
    // again.
    if (!option.allowFastRepeatClick) CancelInvoke("OnClickCancel");
}

}  // namespace QXPackage
