/*
 * Hands tutorialName to the tutorial manager when the action runs; without a manager nothing is
 * started.
 */
#include "framework/PMCheckAndStartTuto.h"

#include "framework/ui/TutorialManager.h"

namespace QXPackage {

ENGINE_REFLECT(PMCheckAndStartTuto) {
    engine::RegisterFsmAction(type);
}

void PMCheckAndStartTuto::Act() {
    if (auto* tutorials = TutorialManager::Instance()) tutorials->CheckAndStartTutorial(tutorialName);
}

}  // namespace QXPackage
