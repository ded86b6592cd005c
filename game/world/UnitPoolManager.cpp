/*
 * Hands out scene objects filed by the instance id of their template, reusing an inactive one
 * before making another. Spawning by path resolves the template with LoadTemplate and passes it to
 * the other Spawn, which falls back to Create; Create builds through pool::Make and files the
 * result. There is no release call: deactivating an object is what makes it available again. The
 * helpers in namespace pool keep no list of their own, so the way markers build their objects with
 * them too.
 */
#include "game/world/UnitPoolManager.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Resources.h"

namespace QXPackage::Vorlane {

namespace pool {

engine::SceneObject* LoadTemplate(const std::string& path) {
    static std::set<std::string> warned;
    engine::SceneObject* original = path.empty() ? nullptr : engine::Resources::LoadTemplate(path);
    // insert().second is true only the first time a path is seen, so spawning the same missing
    // template again logs nothing more. An empty path skips the loader but still warns once.
    if (!original && warned.insert(path).second)
        engine::Log::Warningf("object template \"{}\" not found: a bare object stands in", path);
    return original;
}

engine::SceneObject* Make(engine::SceneObject* original, engine::Transform* parent, glm::vec3 pos,
                          const glm::quat& rot, const std::string& bareName) {
    engine::SceneObject* obj =
        original ? engine::Instantiate(original, parent) : engine::SceneObject::Create(bareName, parent);
    obj->transform()->setPosition(pos);
    obj->transform()->setRotation(rot);
    obj->SetActive(true);
    return obj;
}

void DestroyAll(std::map<int, std::vector<engine::Ref<engine::SceneObject>>>& pool) {
    for (auto& [id, list] : pool)
        for (auto& obj : list)
            if (obj) engine::Destroy(obj.get());
    pool.clear();
}

// Walks each list backwards because erase shifts only the entries after i, which have been visited
// already. With [A, null, B], B is deactivated, the null is erased and B moves to index 1, then A
// is handled.
void DeactivateAll(std::map<int, std::vector<engine::Ref<engine::SceneObject>>>& pool) {
    for (auto& [id, list] : pool) {
        for (size_t i = list.size(); i-- > 0;) {
            if (!list[i])
                list.erase(list.begin() + std::ptrdiff_t(i));
            else
                list[i]->SetActive(false);
        }
    }
}

}  // namespace pool

engine::Transform* UnitPoolManager::Parent() {
    if (!_parent) _parent = transform();
    return _parent.get();
}

// Objects made without a template share the list under key 0, whichever path failed to load.
// Entries whose object is gone are skipped here and stay until DeactivateAll drops them.
engine::SceneObject* UnitPoolManager::Spawn(engine::SceneObject* original, glm::vec3 pos) {
    int key = original ? original->instanceId() : 0;
    for (auto& obj : _pool[key]) {
        if (obj && !obj->activeSelf()) {
            obj->transform()->setPosition(pos);
            obj->SetActive(true);
            return obj.get();
        }
    }
    return Create(original, pos);
}

engine::SceneObject* UnitPoolManager::Create(engine::SceneObject* original, glm::vec3 pos) {
    int key = original ? original->instanceId() : 0;
    auto* obj = pool::Make(original, Parent(), pos, Parent()->rotation(), "Unit");
    _pool[key].emplace_back(obj);
    return obj;
}

engine::SceneObject* UnitPoolManager::Spawn(const std::string& templatePath, glm::vec3 pos) {
    return Spawn(pool::LoadTemplate(templatePath), pos);
}

void UnitPoolManager::ClearAll() {
    pool::DeactivateAll(_pool);
}

void UnitPoolManager::InitPool() {
    pool::DestroyAll(_pool);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::UnitPoolManager) {}
