/*
 * Keeps loaded asset bundles in a static cache by name and loads them either at once or through a
 * queue. GetAssetBundleAsync appends to queue; each frame Scheduler clears finished entries out of
 * currentLoadQueue, then moves waiting ones in and starts a LoadBundle for each while there is
 * room. LoadBundle marks its entry done, fills dict on success and raises the callbacks. The
 * bundles listed in the preferences are loaded directly in Start and spared by
 * UnloadAssetBundlesExcept.
 */
#include "framework/AssetBundleManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StartupHooks.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/AssetBundleCreateRequest.h"
#include "framework/PrefQXPackage.h"

namespace QXPackage {
namespace {

const std::vector<std::string>& AlwaysLoaded() {
    // Returned by reference, so the empty list has to outlive the call.
    static const std::vector<std::string> none;
    auto& pref = PrefQXPackage::Instance();
    return pref ? pref->allwaysLoadAssetBundle : none;
}

}  // namespace

void AssetBundleManager::Init() {
    dict.clear();
    queue.clear();
    currentLoadQueue.clear();
    auto* object = engine::SceneObject::Create("[AssetBundle]");
    object->AddComponent<AssetBundleManager>();
    engine::DontDestroyOnLoad(object);
}

void AssetBundleManager::Start() {
    StartRoutine(Scheduler());
    for (auto& name : AlwaysLoaded()) GetAssetBundleFromFile(name);
}

AssetBundleManager::BundlePtr AssetBundleManager::GetAssetBundleFromFile(const std::string& bundleName) {
    if (auto it = dict.find(bundleName); it != dict.end()) return it->second;
    auto bundle = engine::AssetBundle::LoadFromFile(bundleName);
    // A failed load is not cached, so the next call tries the file again.
    if (bundle) dict[bundleName] = bundle;
    return bundle;
}

void AssetBundleManager::GetAssetBundleAsync(const std::string& bundleName, const Callback& callback) {
    if (auto it = dict.find(bundleName); it != dict.end()) {
        callback(it->second);
        return;
    }
    // Only waiting entries are shared; one that Scheduler has already taken is no longer in this
    // list.
    for (auto& e : queue)
        if (e->_bundleName == bundleName) {
            e->_callback += callback;
            return;
        }
    auto e = std::make_shared<BundleQueueEntity>();
    e->_bundleName = bundleName;
    e->_callback += callback;
    queue.push_back(std::move(e));
}

AssetBundleManager::BundlePtr AssetBundleManager::GetAssetBundleFromCache(const std::string& bundleName) {
    auto it = dict.find(bundleName);
    return it == dict.end() ? nullptr : it->second;
}

void AssetBundleManager::UnloadAssetBundle(const std::string& bundleName, bool unloadAllLoadedObject) {
    auto it = dict.find(bundleName);
    if (it == dict.end()) return;
    if (it->second) it->second->Unload(unloadAllLoadedObject);
    dict.erase(it);
}

void AssetBundleManager::UnloadAssetBundles(const std::vector<std::string>& bundleNames,
                                            bool unloadAllLoadedObject) {
    for (auto& n : bundleNames) UnloadAssetBundle(n, unloadAllLoadedObject);
}

void AssetBundleManager::UnloadAssetBundlesExcept(const std::vector<std::string>& exceptName,
                                                  bool unloadAllLoadedObject) {
    auto listed = [](const std::vector<std::string>& list, const std::string& n) {
        return std::find(list.begin(), list.end(), n) != list.end();
    };
    // Names are gathered first because unloading erases from dict, which would break the loop over
    // it.
    std::vector<std::string> names;
    for (auto& [name, bundle] : dict)
        if (!listed(exceptName, name) && !listed(AlwaysLoaded(), name)) names.push_back(name);
    UnloadAssetBundles(names, unloadAllLoadedObject);
}

engine::Routine AssetBundleManager::Scheduler() {
    while (!engine::AssetBundle::CacheReady()) co_await engine::NextFrame();
    for (;;) {
        // Goes backwards so that an erase shifts only entries already checked.
        for (size_t i = currentLoadQueue.size(); i-- > 0;)
            if (currentLoadQueue[i]->_isDone)
                currentLoadQueue.erase(currentLoadQueue.begin() + std::ptrdiff_t(i));
        // With a capacity of 3, one load running and five waiting, two are started now and three
        // stay queued.
        while (int(currentLoadQueue.size()) < fullLoadCapacity && !queue.empty()) {
            Entity next = queue.front();
            queue.erase(queue.begin());
            currentLoadQueue.push_back(next);
            StartRoutine(LoadBundle(next));
        }
        co_await engine::NextFrame();
    }
}

engine::Routine AssetBundleManager::LoadBundle(Entity request) {
    auto load = engine::AssetBundle::LoadFromFileAsync(request->_bundleName);
    while (!load->isDone()) co_await engine::NextFrame();
    // Set before the result is checked, so a failed load gives its slot back too.
    request->_isDone = true;
    if (!load->assetBundle()) {
        request->_callback.Raise(nullptr);
        co_return;
    }
    // In the cache before the callbacks run, so they can already look it up.
    dict[request->_bundleName] = load->assetBundle();
    request->_callback.Raise(dict[request->_bundleName]);
}

ENGINE_REFLECT(AssetBundleManager) {}

}  // namespace QXPackage

ENGINE_STARTUP_HOOK(AfterSceneLoad, QXPackageAssetBundleManagerInit) {
    QXPackage::AssetBundleManager::Init();
}
