/*
 * Keeps one pool of area objects and one of boundary objects on the map. The show methods go
 * through Take, which wakes a hidden object or makes a new one, and the remove methods hide it
 * again. Being inactive is the only mark of a free object, so hiding one by other means also frees
 * it for reuse.
 */
#include "game/world/AreaPoolManager.h"

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/UnitPoolManager.h"

namespace QXPackage::Vorlane {

namespace {

// Teams count from 1 here: team 1 takes entry 0, while 0 or a number past the list gives null.
// SetSprite then leaves the sprite alone, so a reused object keeps its earlier one.
std::shared_ptr<engine::Sprite> TeamSprite(const std::vector<std::shared_ptr<engine::Sprite>>& list,
                                           int team) {
    int i = team - 1;
    return i >= 0 && i < int(list.size()) ? list[size_t(i)] : nullptr;
}

void SetSprite(engine::SceneObject* obj, std::shared_ptr<engine::Sprite> sprite) {
    if (!obj || !sprite) return;
    if (auto* r = obj->GetComponent<engine::SpriteRenderer>()) r->sprite = std::move(sprite);
}

}  // namespace

engine::Transform* AreaPoolManager::Parent() {
    if (!_parent) _parent = transform();
    return _parent.get();
}

engine::SceneObject* AreaPoolManager::Take(std::vector<engine::Ref<engine::SceneObject>>& list,
                                           const std::string& path, glm::vec3 pos) {
    // Walks backwards so that erasing a dead entry does not skip another. It stops at the first
    // free object, so dead entries before that one stay until a later call.
    for (size_t i = list.size(); i-- > 0;) {
        if (!list[i]) {
            list.erase(list.begin() + std::ptrdiff_t(i));
            continue;
        }
        if (!list[i]->activeSelf()) {
            // Placed before it is activated, so it does not appear at its former position.
            list[i]->transform()->setPosition(pos);
            list[i]->transform()->setRotation(Parent()->rotation());
            list[i]->SetActive(true);
            return list[i].get();
        }
    }
    auto* obj = pool::Make(pool::LoadTemplate(path), Parent(), pos, Parent()->rotation(), "Area");
    list.emplace_back(obj);
    return obj;
}

engine::SceneObject* AreaPoolManager::ShowArea(int32_t teamID, glm::vec3 pos) {
    auto* obj = Take(_areaList, _areaPref, pos);
    SetSprite(obj, TeamSprite(_teamColor, teamID));
    return obj;
}

engine::SceneObject* AreaPoolManager::ShowBoundary(int32_t teamID, glm::vec3 pos) {
    auto* obj = Take(_boundaryList, _boundaryPref, pos);
    auto children = obj->transform()->children();
    // A boundary carries its sprite on its first child, not on the object itself.
    if (!children.empty()) SetSprite(children[0]->sceneObject(), TeamSprite(_boundaryColor, teamID));
    return obj;
}

void AreaPoolManager::Remove(std::vector<engine::Ref<engine::SceneObject>>& list, engine::SceneObject* obj) {
    if (!obj) return;
    // An object that is not in this list cannot be reused, so it is destroyed instead of hidden.
    if (std::find(list.begin(), list.end(), obj) != list.end())
        obj->SetActive(false);
    else
        engine::Destroy(obj);
}

void AreaPoolManager::RemoveArea(engine::SceneObject* obj) {
    Remove(_areaList, obj);
}

void AreaPoolManager::RemoveBoundary(engine::SceneObject* obj) {
    Remove(_boundaryList, obj);
}

void AreaPoolManager::ResetArea(engine::SceneObject* obj, int32_t team) {
    SetSprite(obj, TeamSprite(_teamColor, team));
}

void AreaPoolManager::InitPool() {
    for (auto* list : {&_areaList, &_boundaryList}) {
        for (auto& obj : *list)
            if (obj) engine::Destroy(obj.get());
        // Emptied at once, so that Take cannot hand out an object that is about to be destroyed.
        list->clear();
    }
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::AreaPoolManager) {}
