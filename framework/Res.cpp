/*
 * Resolves names to paths, paths to loaded objects, and loaded templates to scene copies. Named
 * calls go through Find into _preparedDict and carry on with the entry's path, since _pathCache is
 * keyed by path alone. LoadFromPath fills that cache, while LoadFromPathAndDontCache reads it but
 * adds nothing. The instancing overloads end in Copy, and asynchronous loads are handed to
 * ResAsyncManager, which stores its results through AddObjectToCache. Names resolve only after
 * InitResourceEntity has run, which the start-up hook at the end takes care of.
 */
#include "framework/Res.h"

#include "engine/core/StartupHooks.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/ResAsyncManager.h"
#include "framework/ResProvider.h"

namespace QXPackage {
namespace {

// A linear search over the collected objects. The first match wins, so with several objects of one
// tag the result depends on the collection order.
engine::SceneObject* FindWithTag(const std::string& tag) {
    std::vector<engine::SceneObject*> all;
    engine::detail::CollectObjects(all, false);
    for (auto* o : all)
        if (o->CompareTag(tag)) return o;
    return nullptr;
}

// Shared end of the instancing overloads. A null pos or rot leaves that part of the copy's
// placement as Instantiate made it, and a null parent skips the attachment. A null template gives
// null.
engine::SceneObject* Copy(const engine::SceneObject* obj, const glm::vec3* pos, const glm::quat* rot,
                          engine::SceneObject* parent) {
    if (!obj) return nullptr;
    engine::SceneObject* copy = engine::Instantiate(obj);
    if (!copy) return nullptr;
    if (pos) copy->transform()->setPosition(*pos);
    if (rot) copy->transform()->setRotation(*rot);
    // Runs after the position and rotation are set, so both are applied before the copy is
    // attached to this parent.
    if (parent) copy->transform()->SetParent(parent->transform(), true);
    return copy;
}

}  // namespace

// Rebuilds the registry from nothing, so a second call also drops the cached objects and makes
// pointers obtained from Find invalid.
void Res::InitResourceEntity() {
    _pathCache.clear();
    _preparedDict.clear();
    for (auto& provider : engine::Resources::LoadAll<ResProvider>("Res"))
        for (auto& data : provider->resourcesList) _preparedDict[data.name] = data;
}

// The pointer refers into _preparedDict and stays valid only while that entry exists, so callers
// use it at once and don't keep it.
const ResData* Res::Find(const std::string& name) {
    auto it = _preparedDict.find(name);
    if (it != _preparedDict.end()) return &it->second;
    engine::Log::Warningf("resource registry: no resource named '{}'", name);
    return nullptr;
}

void Res::WrongType(const std::string& path, const std::string& wanted) {
    engine::Log::Errorf("resource '{}' is not a {}", path,
                        wanted.empty() ? std::string("requested type") : wanted);
}

engine::LoadedObject Res::Load(const std::string& name) {
    const ResData* data = Find(name);
    return data ? LoadFromPathAndDontCache(data->path) : engine::LoadedObject();
}

engine::LoadedObject Res::LoadFromPath(const std::string& path) {
    auto it = _pathCache.find(path);
    // The result is stored even when it is empty, which is what stops a missing path from being
    // looked up again.
    if (it == _pathCache.end()) it = _pathCache.emplace(path, engine::Resources::LoadObject(path)).first;
    return it->second;
}

engine::LoadedObject Res::LoadFromPathAndDontCache(const std::string& path) {
    // A cached empty result is returned too, so a path that failed through LoadFromPath also fails
    // here until its entry is cleared.
    if (auto it = _pathCache.find(path); it != _pathCache.end()) return it->second;
    return engine::Resources::LoadObject(path);
}

void Res::AddObjectToCache(const std::string& path, const engine::LoadedObject& obj) {
    // Assignment replaces an existing entry, unlike the emplace in LoadFromPath.
    _pathCache[path] = obj;
}
void Res::ClearCacheOfPath(const std::string& path) {
    _pathCache.erase(path);
}

void Res::ClearCache(const std::string& name) {
    if (const ResData* data = Find(name)) ClearCacheOfPath(data->path);
}

// Leaves _preparedDict alone, so names still resolve and their next load goes back to the engine.
// The cache is emptied before the unload so that its entries are gone when unused assets are
// looked for.
void Res::ClearAllCache(bool unloadUnusedAssets) {
    _pathCache.clear();
    if (unloadUnusedAssets) engine::Resources::UnloadUnusedAssets();
}

void Res::LoadAsync(const std::string& name, AsyncCallback callback) {
    const ResData* data = Find(name);
    if (!data) {
        // Answers before LoadAsync returns and passes the name. For a known name the callback
        // receives the path instead, so callers can't rely on getting back the string they passed.
        if (callback) callback(name, nullptr);
        return;
    }
    LoadAsyncFromPath(data->path, std::move(callback));
}

void Res::LoadAsyncFromPath(const std::string& path, AsyncCallback callback) {
    // The empty type name asks for an untyped load.
    ResAsyncManager::LoadAsync(path, "", std::move(callback), "");
}

engine::SceneObject* Res::InstanceResource(const std::string& name, engine::SceneObject* parentObject) {
    return InstanceObj(Load<engine::SceneObject>(name), parentObject);
}
engine::SceneObject* Res::InstanceResource(const std::string& name, const glm::vec3& pos,
                                           const glm::quat& rot, engine::SceneObject* parentObject) {
    return InstanceObj(Load<engine::SceneObject>(name), pos, rot, parentObject);
}
engine::SceneObject* Res::InstanceResource(const std::string& name, const std::string& parentTag) {
    return InstanceObj(Load<engine::SceneObject>(name), parentTag);
}
engine::SceneObject* Res::InstanceResource(const std::string& name, const glm::vec3& pos,
                                           const glm::quat& rot, const std::string& parentTag) {
    return InstanceObj(Load<engine::SceneObject>(name), pos, rot, parentTag);
}

engine::SceneObject* Res::InstanceObj(const engine::SceneObject* obj, engine::SceneObject* parentObject) {
    return Copy(obj, nullptr, nullptr, parentObject);
}
engine::SceneObject* Res::InstanceObj(const engine::SceneObject* obj, const glm::vec3& pos,
                                      const glm::quat& rot, engine::SceneObject* parentObject) {
    return Copy(obj, &pos, &rot, parentObject);
}
engine::SceneObject* Res::InstanceObj(const engine::SceneObject* obj, const std::string& parentTag) {
    // Testing the template first avoids a scene search that would be wasted. If no object carries
    // the tag, the copy is still made, without a parent.
    return obj ? Copy(obj, nullptr, nullptr, FindWithTag(parentTag)) : nullptr;
}
engine::SceneObject* Res::InstanceObj(const engine::SceneObject* obj, const glm::vec3& pos,
                                      const glm::quat& rot, const std::string& parentTag) {
    return obj ? Copy(obj, &pos, &rot, FindWithTag(parentTag)) : nullptr;
}

// ---- entries -------------------------------------------------------------------

engine::LoadedObject ResData::Load(bool caching) const {
    return caching ? Res::LoadFromPath(path) : Res::LoadFromPathAndDontCache(path);
}
void ResData::ClearCache() const {
    Res::ClearCacheOfPath(path);
}

// Entries of this kind load through the cache, so repeated instancing reuses one loaded template;
// InstanceResource does not store what it loads.
engine::LoadedObject ResObj::Load() const {
    return Res::LoadFromPath(path);
}
void ResObj::LoadAsync(AsyncCallback callback, const std::string& tag) const {
    ResAsyncManager::LoadAsync(path, "", std::move(callback), tag);
}
void ResObj::CancelLoad() const {
    // Works by path, so it also cancels waiting requests that other callers made for the same
    // resource.
    ResAsyncManager::CancelLoad(path);
}
void ResObj::ClearCache() const {
    Res::ClearCacheOfPath(path);
}
void ResObj::InstanceObj() const {
    Res::InstanceObj(Load<engine::SceneObject>(), nullptr);
}
void ResObj::InstanceObj(const std::string& parentTag) const {
    Res::InstanceObj(Load<engine::SceneObject>(), parentTag);
}
void ResObj::InstanceObj(const glm::vec3& pos, const glm::quat& rot, const std::string& parentTag) const {
    Res::InstanceObj(Load<engine::SceneObject>(), pos, rot, parentTag);
}
void ResObj::InstanceObj(engine::SceneObject* parentObj) const {
    Res::InstanceObj(Load<engine::SceneObject>(), parentObj);
}
void ResObj::InstanceObj(const glm::vec3& pos, const glm::quat& rot, engine::SceneObject* parentObj) const {
    Res::InstanceObj(Load<engine::SceneObject>(), pos, rot, parentObj);
}

}  // namespace QXPackage

ENGINE_STARTUP_HOOK(AfterSceneLoad, QXPackageResInitResourceEntity) {
    QXPackage::Res::InitResourceEntity();
}
