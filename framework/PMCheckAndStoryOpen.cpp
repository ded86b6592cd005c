/*
 * Passes the story name, its flag and its scene name to the tutorial manager, or does nothing
 * without one.
 */
#include "framework/PMCheckAndStoryOpen.h"

#include "framework/ui/TutorialManager.h"

namespace QXPackage {

ENGINE_REFLECT(PMCheckAndStoryOpen) {
    engine::RegisterFsmAction(type);
}

void PMCheckAndStoryOpen::Act() {
    if (auto* tutorials = TutorialManager::Instance())
        tutorials->CheckAndStartStory(storyName, checkFlag, storySceneName);
}

}  // namespace QXPackage
