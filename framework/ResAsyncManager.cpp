/*
 * Serves a queue of load requests from one routine. LoadAsync answers from Res's path cache or
 * appends an entry to asyncList; Loader takes the front entry, loads it, calls back and stores the
 * result in that same cache. The queue is static while the routine belongs to the component Init
 * creates, so requests wait until that component has started.
 */
#include "framework/ResAsyncManager.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/StartupHooks.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Resources.h"
#include "framework/Res.h"

namespace QXPackage {
namespace {

bool LiveInCache(const std::string& path, engine::LoadedObject& out) {
    auto it = Res::_pathCache.find(path);
    // An entry holding no object counts as absent, so an earlier failed load is tried again here,
    // unlike in Res::LoadFromPath.
    if (it == Res::_pathCache.end() || !it->second) return false;
    out = it->second;
    return true;
}

}  // namespace

void ResAsyncManager::Init() {
    // Requests queued before this point are dropped without a callback.
    asyncList.clear();
    currentLoading = nullptr;
    auto* object = engine::SceneObject::Create("[ResAsync]");
    object->AddComponent<ResAsyncManager>();
    engine::DontDestroyOnLoad(object);
}

void ResAsyncManager::Start() {
    StartRoutine(Loader());
}

std::string ResAsyncManager::TypedName(const std::string& typeName) {
    static const char* typed[] = {"engine.SceneObject", "engine.Sprite", "engine.Texture", "engine.Material",
                                  "engine.AudioClip"};
    for (const char* t : typed)
        if (typeName == t) return typeName;
    // Names outside the list become the empty string, which requests an untyped load.
    return "";
}

void ResAsyncManager::LoadAsync(const std::string& path, const std::string& typeName, Callback callback,
                                const std::string&) {
    engine::LoadedObject cached;
    if (LiveInCache(path, cached)) {
        if (callback) callback(path, cached);
        return;
    }
    auto e = std::make_shared<ResAsyncEntity>();
    e->_path = path;
    e->_type = TypedName(typeName);
    e->_callback = std::move(callback);
    asyncList.push_back(std::move(e));
}

void ResAsyncManager::CancelLoad(const std::string& path) {
    // Only marks the entries; Loader removes them at their turn. The one being loaded is still in
    // the list, so it can be cancelled too.
    for (auto& e : asyncList)
        if (e->_path == path) e->_isCanceled = true;
}

engine::Routine ResAsyncManager::Loader() {
    auto finish = [](const std::shared_ptr<ResAsyncEntity>& e) {
        std::erase(asyncList, e);
        currentLoading = nullptr;
    };
    for (;;) {
        if (asyncList.empty()) {
            co_await engine::NextFrame();
            continue;
        }
        // A shared copy keeps the entry alive even if a callback appends to asyncList and its
        // storage moves.
        auto e = asyncList.front();
        currentLoading = e;
        engine::LoadedObject cached;
        if (e->_isCanceled) {
            finish(e);
        } else if (LiveInCache(e->_path, cached)) {
            if (e->_callback) e->_callback(e->_path, cached);
            finish(e);
        } else {
            e->_request = engine::Resources::LoadObjectAsync(e->_path, e->_type);
            while (!e->_request->isDone()) co_await engine::NextFrame();
            engine::LoadedObject loaded = e->_request->asset();
            if (!e->_isCanceled && e->_callback) e->_callback(e->_path, loaded);
            // Stored after the callback, so a request for the same path made inside it is queued,
            // then served from the cache if the load succeeded.
            Res::AddObjectToCache(e->_path, loaded);
            finish(e);
        }
        co_await engine::NextFrame();
    }
}

ENGINE_REFLECT(ResAsyncManager) {}

}  // namespace QXPackage

ENGINE_STARTUP_HOOK(AfterSceneLoad, QXPackageResAsyncManagerInit) {
    QXPackage::ResAsyncManager::Init();
}
