/*
 * Moves the tutorial manager one step on or into a branch, and does nothing without a manager.
 */
#include "framework/PMTuEvent.h"

#include "framework/ui/TutorialManager.h"

namespace QXPackage {

ENGINE_REFLECT(PMTuEvent) {
    engine::RegisterFsmAction(type);
}

void PMTuEvent::Act() {
    auto* tutorials = TutorialManager::Instance();
    if (!tutorials) return;
    if (useCondition && !tutorials->IsInTutorialState(tutorialStates)) return;
    // Every type but Next takes the branch path, the one place where branchIndex counts.
    if (type == ActionType::Next)
        tutorials->NextTutorial();
    else
        tutorials->BranchTutorial(branchIndex);
}

}  // namespace QXPackage
