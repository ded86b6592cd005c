/*
 * Polls the active scene's name on each update; having no active scene counts as a mismatch, and
 * the wait goes on.
 */
#include "framework/PMWaitSceneLoading.h"

#include "engine/core/Scene.h"

namespace QXPackage {

ENGINE_REFLECT(PMWaitSceneLoading) {
    engine::RegisterFsmAction(type);
}

void PMWaitSceneLoading::OnUpdate() {
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    if (!active || active->name() != sceneName) return;
    SendEvent(eventName.name());
    Finish();
}

}  // namespace QXPackage
