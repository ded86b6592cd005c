/*
 * Spawns map objects from templates under one parent and records each by its template's instance
 * id, so that they can be destroyed together. The shorter Spawn forms end in the one taking an
 * original and a rotation. The record is static, so it belongs to the class and not to an
 * instance.
 */
#include "game/world/PlanetPoolManager.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/world/UnitPoolManager.h"

namespace QXPackage::Vorlane {

engine::Transform* PlanetPoolManager::Parent() {
    if (!_parent) _parent = transform();
    return _parent.get();
}

engine::SceneObject* PlanetPoolManager::Spawn(engine::SceneObject* original, glm::vec3 pos,
                                              const glm::quat& rot) {
    // Objects without an original are filed together under key 0.
    int key = original ? original->instanceId() : 0;
    auto* obj = pool::Make(original, Parent(), pos, rot, "Planet");
    _pool[key].emplace_back(obj);
    return obj;
}

engine::SceneObject* PlanetPoolManager::Spawn(engine::SceneObject* original, glm::vec3 pos) {
    return Spawn(original, pos, Parent()->rotation());
}

engine::SceneObject* PlanetPoolManager::Spawn(const std::string& templatePath, glm::vec3 pos,
                                              const glm::quat& rot) {
    return Spawn(pool::LoadTemplate(templatePath), pos, rot);
}

void PlanetPoolManager::ClearAll() {
    pool::DestroyAll(_pool);
}

void PlanetPoolManager::InitPool() {
    pool::DestroyAll(_pool);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::PlanetPoolManager) {}
