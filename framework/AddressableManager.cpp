/*
 * Turns asset requests into coroutines and shares the results through a static cache keyed by
 * GUID. A request is answered at once from dict, joined to a waiting entry, or appended to queue;
 * Loader empties the queue once a frame and starts a Load for each entry. Load fills dict on
 * success and then raises the callbacks. The unload methods take entries out of dict and release
 * them to Addressables.
 */
#include "framework/AddressableManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StartupHooks.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Addressables.h"

namespace QXPackage {
namespace {

std::string NameOf(const engine::LoadedObject& o) {
    return o ? o.get()->name() : std::string("null");
}

}  // namespace

// dict and queue are static and outlive any instance, so they are emptied before the new object
// starts.
void AddressableManager::Init() {
    dict.clear();
    queue.clear();
    auto* object = engine::SceneObject::Create("[Addressable]");
    object->AddComponent<AddressableManager>();
    engine::DontDestroyOnLoad(object);
}

void AddressableManager::Start() {
    engine::Addressables::InitializeAsync();
    StartRoutine(Loader());
}

void AddressableManager::GetAssetAsync(const RefPtr& assetRef) {
    Request(assetRef, nullptr);
}

void AddressableManager::GetAssetAsync(const RefPtr& assetRef, const Callback& callback) {
    Request(assetRef, &callback);
}

// The callback may run before this returns: with nullptr for a missing reference, or with the
// cached object. Otherwise it runs later, from Load.
void AddressableManager::Request(const RefPtr& assetRef, const Callback* callback) {
    if (!assetRef) {
        engine::Log::Warning("addressable request without a reference");
        if (callback) (*callback)(nullptr);
        return;
    }
    if (auto it = dict.find(assetRef->AssetGUID()); it != dict.end()) {
        if (callback) (*callback)(it->second._obj);
        return;
    }
    for (auto& e : queue)
        if (e->_assetRef->AssetGUID() == assetRef->AssetGUID()) {
            if (callback) e->_callback += *callback;
            return;
        }
    auto e = std::make_shared<AssetQueueEntity>();
    e->_assetRef = assetRef;
    if (callback) e->_callback += *callback;
    queue.push_back(std::move(e));
}

engine::LoadedObject AddressableManager::GetAssetFromCache(const RefPtr& assetRef) {
    if (!assetRef) return {};
    auto it = dict.find(assetRef->AssetGUID());
    return it == dict.end() ? engine::LoadedObject() : it->second._obj;
}

void AddressableManager::UnloadAsset(const RefPtr& assetRef) {
    if (!assetRef) return;
    auto it = dict.find(assetRef->AssetGUID());
    if (it == dict.end()) return;
    // The copy keeps the reference alive for Release after erase has destroyed the entry; assetRef
    // itself may refer into that entry.
    RefPtr cached = it->second._ref;
    dict.erase(it);
    engine::Addressables::Release(*cached);
}

void AddressableManager::UnloadAsset(const std::vector<RefPtr>& assetRefs) {
    for (auto& r : assetRefs) UnloadAsset(r);
}

void AddressableManager::UnloadAssetExcept(const std::vector<RefPtr>& assetRefs) {
    for (auto it = dict.begin(); it != dict.end();) {
        bool kept = std::find(assetRefs.begin(), assetRefs.end(), it->second._ref) != assetRefs.end();
        if (kept) {
            ++it;
            continue;
        }
        RefPtr cached = it->second._ref;
        it = dict.erase(it);
        engine::Addressables::Release(*cached);
    }
}

void AddressableManager::UnloadAll() {
    for (auto& [guid, pair] : dict) {
        engine::Log::Info("Unload " + NameOf(pair._obj));
        engine::Addressables::Release(*pair._ref);
    }
    dict.clear();
}

void AddressableManager::PrintObj() {
    for (auto& [guid, pair] : dict) engine::Log::Info("obj " + NameOf(pair._obj));
}

engine::Routine AddressableManager::Loader() {
    for (;;) {
        // Taking the whole list first means that a request made while these loads start lands in
        // the fresh queue and waits for the next round, without disturbing the loop.
        auto started = std::move(queue);
        queue.clear();
        for (auto& request : started) StartRoutine(Load(request));
        co_await engine::NextFrame();
    }
}

// Takes the request by value, so the coroutine holds a share of it across frames after Loader's
// list is gone.
engine::Routine AddressableManager::Load(std::shared_ptr<AssetQueueEntity> request) {
    auto load = engine::Addressables::LoadAssetAsync(*request->_assetRef);
    while (!load->isDone()) co_await engine::NextFrame();
    if (load->status() != engine::AsyncStatus::Succeeded) {
        request->_callback.Raise(nullptr);
        co_return;
    }
    // Stored before the callbacks are raised, so a callback that asks for the same asset finds it
    // in the cache.
    dict[request->_assetRef->AssetGUID()] = {request->_assetRef, load->result()};
    request->_callback.Raise(load->result());
}

ENGINE_REFLECT(AddressableManager) {}

}  // namespace QXPackage

ENGINE_STARTUP_HOOK(AfterSceneLoad, QXPackageAddressableManagerInit) {
    QXPackage::AddressableManager::Init();
}
