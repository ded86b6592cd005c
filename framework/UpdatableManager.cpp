#include "framework/UpdatableManager.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/StartupHooks.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/UpdatableBehaviour.h"

namespace QXPackage {
namespace {

using List = std::vector<engine::Ref<UpdatableBehaviour>>;

bool Contains(const List& list, const UpdatableBehaviour* obj) {
    return std::any_of(list.begin(), list.end(), [obj](const auto& r) { return r.get() == obj; });
}

void Remove(List& list, const UpdatableBehaviour* obj) {
    auto it = std::find_if(list.begin(), list.end(), [obj](const auto& r) { return r.get() == obj; });
    if (it != list.end()) list.erase(it);
}

// Entries of destroyed components; dropped before a pass starts, so that the walk
// itself sees only the changes its components make.
void DropDestroyed(List& list) {
    std::erase_if(list, [](const auto& r) { return !r; });
}

}  // namespace

UpdatableManager* UpdatableManager::Instance() {
    if (isQuit) return nullptr;
    if (!_Instance) OnLoad();
    return _Instance.get();
}

void UpdatableManager::OnLoad() {
    if (isQuit || _Instance) return;
    auto* object = engine::SceneObject::Create("[UpdatableManager]");
    _Instance = object->AddComponent<UpdatableManager>();
    engine::DontDestroyOnLoad(object);
}

void UpdatableManager::RegisterObject(UpdatableBehaviour* obj) {
    if (!obj) return;
    if (obj->onUpdate && !Contains(updateList, obj)) updateList.emplace_back(obj);
    if (obj->onFixedUpdate && !Contains(fixedUpdateObjList, obj)) fixedUpdateObjList.emplace_back(obj);
    if (obj->onLateUpdate && !Contains(lateUpdateObjList, obj)) lateUpdateObjList.emplace_back(obj);
}

void UpdatableManager::DeregisterObject(UpdatableBehaviour* obj) {
    if (!obj) return;
    if (obj->onUpdate) Remove(updateList, obj);
    if (obj->onFixedUpdate) Remove(fixedUpdateObjList, obj);
    if (obj->onLateUpdate) Remove(lateUpdateObjList, obj);
}

void UpdatableManager::ReadFrameClock() {
    deltaTime = engine::Time::deltaTime();
    smoothDeltaTime = engine::Time::smoothDeltaTime();
    currentTime = engine::Time::time();
    currentRealTime = engine::Time::realtimeSinceStartup();
}

void UpdatableManager::Update() {
    ReadFrameClock();
    DropDestroyed(updateList);
    // The length is read again before every step: the list may change during the pass.
    for (size_t i = 0; i < updateList.size(); ++i)
        if (auto* obj = updateList[i].get())
            obj->OnUpdate(deltaTime, smoothDeltaTime, currentTime, currentRealTime);
}

void UpdatableManager::FixedUpdate() {
    fixedDeltaTime = engine::Time::fixedDeltaTime();
    fixedTime = engine::Time::fixedTime();
    unscaledFixedDeltaTime = engine::Time::fixedUnscaledDeltaTime();
    unscaledFixedTime = engine::Time::fixedUnscaledTime();
    DropDestroyed(fixedUpdateObjList);
    for (size_t i = 0; i < fixedUpdateObjList.size(); ++i)
        if (auto* obj = fixedUpdateObjList[i].get())
            obj->OnFixedUpdate(fixedDeltaTime, fixedTime, unscaledFixedDeltaTime, unscaledFixedTime);
}

void UpdatableManager::LateUpdate() {
    ReadFrameClock();
    DropDestroyed(lateUpdateObjList);
    for (size_t i = 0; i < lateUpdateObjList.size(); ++i)
        if (auto* obj = lateUpdateObjList[i].get())
            obj->OnLateUpdate(deltaTime, smoothDeltaTime, currentTime, currentRealTime);
}

void UpdatableManager::OnDisable() {
    if (_Instance.get() == this) _Instance = nullptr;
    isQuit = true;
}

ENGINE_REFLECT(UpdatableManager) {}

}  // namespace QXPackage

// A game that boots is not quitting, whatever an earlier world of this process left:
// without this, a second game in one process (the tools, the benchmarks) would run
// none of its updatable behaviours.
ENGINE_STARTUP_HOOK(BeforeSceneLoad, QXPackageUpdatableManagerReopen) {
    QXPackage::UpdatableManager::isQuit = false;
}

ENGINE_STARTUP_HOOK(AfterSceneLoad, QXPackageUpdatableManagerOnLoad) {
    QXPackage::UpdatableManager::OnLoad();
}
