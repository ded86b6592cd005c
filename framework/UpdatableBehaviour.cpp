#include "framework/UpdatableBehaviour.h"

#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/UpdatableManager.h"

namespace QXPackage {

void UpdatableBehaviour::OnEnable() {
    if (!_isPaused) {
        _pauseTime = 0;
        _lastPauseTime = 0;
        if (auto* manager = UpdatableManager::Instance()) manager->RegisterObject(this);
    }
    DoOnEnable();
}

void UpdatableBehaviour::OnDisable() {
    _pauseTime = 0;
    _lastPauseTime = 0;
    if (auto* manager = UpdatableManager::Instance()) manager->DeregisterObject(this);
    DoOnDisable();
}

void UpdatableBehaviour::OnDestroy() {
    // A component registered while disabled (by Resume) gets no disable call on
    // destruction; it leaves the loop here.
    if (auto* manager = UpdatableManager::_Instance.get()) manager->DeregisterObject(this);
}

void UpdatableBehaviour::Pause() {
    if (_pauseDepth == 0) {
        _isPaused = true;
        _lastPauseTime = engine::Time::time();
        if (auto* manager = UpdatableManager::Instance()) manager->DeregisterObject(this);
    }
    ++_pauseDepth;
}

void UpdatableBehaviour::Resume() {
    if (_pauseDepth-- != 1) return;
    _isPaused = false;
    if (_lastPauseTime != 0)
        _pauseTime += engine::Time::time() - _lastPauseTime;
    else
        _pauseTime = 0;
    // A component whose destruction was requested stays out of the loop.
    if (isDestroyPending() || (sceneObject() && sceneObject()->isDestroyPending())) return;
    if (auto* manager = UpdatableManager::Instance()) manager->RegisterObject(this);
}

ENGINE_REFLECT(UpdatableBehaviour) {
    type.Method("Pause", &UpdatableBehaviour::Pause);
    type.Method("Resume", &UpdatableBehaviour::Resume);
}

}  // namespace QXPackage
