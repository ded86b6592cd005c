/*
 * Polls the tutorial menu layer on each update; a missing layer counts as not ready and prolongs
 * the wait.
 */
#include "framework/PMTuWaitForReady.h"

#include "framework/ui/TutorialMenuManager.h"

namespace QXPackage {

ENGINE_REFLECT(PMTuWaitForReady) {
    engine::RegisterFsmAction(type);
}

void PMTuWaitForReady::OnUpdate() {
    auto* layer = TutorialMenuManager::Instance();
    if (layer && layer->FindMenu(readyMenuName)) Finish();
}

}  // namespace QXPackage
