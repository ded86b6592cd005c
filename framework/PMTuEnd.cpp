/*
 * Passes linkedTutorial to the tutorial manager's EndTutorial, and does nothing while the
 * manager's tutorial name is empty.
 */
#include "framework/PMTuEnd.h"

#include "framework/ui/TutorialManager.h"

namespace QXPackage {

ENGINE_REFLECT(PMTuEnd) {
    engine::RegisterFsmAction(type);
}

void PMTuEnd::Act() {
    auto* tutorials = TutorialManager::Instance();
    if (tutorials && !tutorials->TutorialName().empty()) tutorials->EndTutorial(linkedTutorial);
}

}  // namespace QXPackage
