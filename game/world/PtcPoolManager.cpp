/*
 * Plays effects on map cells from a pool that reuses inactive objects. The four named effects go
 * through PlayAt, which drops requests for cells off the map or not visible, loads the template
 * and calls Spawn. An object becomes free again simply by being inactive; there is no call to give
 * it back.
 */
#include "game/world/PtcPoolManager.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/data/GridData.h"
#include "game/data/UserData.h"
#include "game/world/MakeWorldHexa.h"
#include "game/world/UnitPoolManager.h"

namespace QXPackage::Vorlane {

engine::Transform* PtcPoolManager::Parent() {
    if (!_parent) _parent = transform();
    return _parent.get();
}

engine::SceneObject* PtcPoolManager::Spawn(engine::SceneObject* original, glm::vec3 pos,
                                           const glm::quat& rot) {
    int key = original ? original->instanceId() : 0;
    for (auto& obj : _pool[key]) {
        // Empty references are skipped. The object is moved before it is activated, so it does not
        // come up at its old place.
        if (obj && !obj->activeSelf()) {
            obj->transform()->setPosition(pos);
            obj->transform()->setRotation(rot);
            obj->SetActive(true);
            return obj.get();
        }
    }
    auto* obj = pool::Make(original, Parent(), pos, rot, "Effect");
    _pool[key].emplace_back(obj);
    return obj;
}

void PtcPoolManager::InitPool() {
    pool::DestroyAll(_pool);
}

engine::SceneObject* PtcPoolManager::PlayAt(const std::string& templatePath, Point pos) {
    auto user = UserData::Instance;
    auto* world = MakeWorldHexa::Instance();
    // The map check stands before the grid record is asked for, so the lookup never gets a cell
    // outside the map.
    if (!user || !world || !world->IsOnMap(pos)) return nullptr;
    if (user->GetGridInfo(pos)->_explorationType <= 1) return nullptr;
    // Without its template an effect is simply not shown.
    auto* original = pool::LoadTemplate(templatePath);
    if (!original) return nullptr;
    return Spawn(original, world->GetPointFromMat(pos), glm::quat(1, 0, 0, 0));
}

void PtcPoolManager::LevelUP(Point pos) {
    PlayAt(_levelUP, pos);
}

void PtcPoolManager::OpenTile(Point pos) {
    PlayAt(_openTile, pos);
}

void PtcPoolManager::Build(Point pos) {
    PlayAt(_build, pos);
}

void PtcPoolManager::ExploField(Point pos) {
    PlayAt(_exploField, pos);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::PtcPoolManager) {}
