/*
 * Splits work on tutorial menus between the two ends of a state. OnEnter and OnExit test the same
 * actionType, so a bulk action reaches CloseOrSilenceAll at just one of them, while Open acts at
 * both.
 */
#include "framework/PMTuMenu.h"

#include "framework/ui/TutorialManager.h"
#include "framework/ui/TutorialMenuManager.h"

namespace QXPackage {

ENGINE_REFLECT(PMTuMenu) {
    engine::RegisterFsmAction(type);
}

void PMTuMenu::OnEnter() {
    if (actionType == ActionType::Open) {
        if (auto* layer = TutorialMenuManager::Instance())
            for (auto& n : objNames) layer->OpenMenu(n);
    } else if (!actInExitState) {
        CloseOrSilenceAll();
    }
    Finish();
}

void PMTuMenu::OnExit() {
    if (actionType == ActionType::Open) {
        if (auto* layer = TutorialMenuManager::Instance())
            for (auto& n : objNames) layer->CloseMenu(n);
    } else if (actInExitState) {
        CloseOrSilenceAll();
    }
}

void PMTuMenu::CloseOrSilenceAll() {
    // The step is cleared first and on its own condition, so it is dropped even when there is no
    // menu layer.
    if (auto* tutorials = TutorialManager::Instance()) tutorials->tutorialStep = nullptr;
    auto* layer = TutorialMenuManager::Instance();
    if (!layer) return;
    if (actionType == ActionType::CloseAll)
        layer->CloseAllMenu();
    else
        layer->DisableAllMenu();
}

}  // namespace QXPackage
