/*
 * Keeps two pools of UI markers, for ships and for planets, that are bound to scene transforms.
 * MakeTrail and MakePlanetTrail reuse an inactive marker or instantiate one, bind it to its target
 * and cameras and return its info component. Inactive is the only sign of a free entry, so
 * deactivating a marker gives it back to its pool. Hiding the markers together works apart from
 * this, through the anchors and a depth counter.
 */
#include "game/screens/battle/TrailObjectPoolManager.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Resources.h"
#include "game/screens/battle/UIPlanetInfo.h"
#include "game/screens/battle/UIShipInfo.h"
#include "game/screens/battle/UITrailToObject.h"
#include "game/units/GridMover.h"

namespace QXPackage::Vorlane {

namespace {

using Pool = std::vector<engine::Ref<engine::SceneObject>>;

engine::SceneObject* LoadMarkerTemplate(const std::string& path) {
    static std::set<std::string> warned;
    engine::SceneObject* original = path.empty() ? nullptr : engine::Resources::LoadTemplate(path);
    // The insert succeeds only the first time for a path, so a missing template is logged once and
    // not again for each marker requested.
    if (!original && warned.insert(path).second)
        engine::Log::Errorf(
            "TrailObjectPoolManager: marker template \"{}\" could not be loaded; no marker is made", path);
    return original;
}

void HideSelect(engine::SceneObject* marker) {
    if (auto* info = marker->GetComponent<UIShipInfo>()) info->ShowSelect(false);
}

// The last inactive live marker of the pool, activated; destroyed entries met on the way are dropped.
engine::SceneObject* Reuse(Pool& pool) {
    // Walks from the back so that erasing an entry does not shift those still to be visited.
    for (size_t i = pool.size(); i-- > 0;) {
        if (!pool[i]) {
            pool.erase(pool.begin() + std::ptrdiff_t(i));
            continue;
        }
        if (!pool[i]->activeSelf()) {
            pool[i]->SetActive(true);
            return pool[i].get();
        }
    }
    return nullptr;
}

// The new marker joins the pool already active, so Reuse will not hand it out again until it is
// deactivated.
engine::SceneObject* Make(Pool& pool, const std::string& path, engine::Transform* parent) {
    engine::SceneObject* original = LoadMarkerTemplate(path);
    if (!original) return nullptr;
    engine::SceneObject* obj = engine::Instantiate(original, parent);
    obj->SetActive(true);
    pool.emplace_back(obj);
    return obj;
}

}  // namespace

engine::Transform* TrailObjectPoolManager::Parent() {
    // Resolved on first use and then kept: changing _anchor later has no effect while the stored
    // parent is alive.
    if (!_parent) _parent = _anchor ? _anchor.get() : transform();
    return _parent.get();
}

engine::Transform* TrailObjectPoolManager::ParentPlanet() {
    if (!_parentPlanet) _parentPlanet = _anchorPlanet ? _anchorPlanet.get() : transform();
    return _parentPlanet.get();
}

engine::SceneObject* TrailObjectPoolManager::CreatePool() {
    engine::SceneObject* obj = Reuse(_poolList);
    if (!obj) obj = Make(_poolList, _selectPref, Parent());
    // A reused marker may still show the selection of its previous unit.
    if (obj) HideSelect(obj);
    return obj;
}

engine::SceneObject* TrailObjectPoolManager::CreatePlanetPool() {
    engine::SceneObject* obj = Reuse(_planetPool);
    return obj ? obj : Make(_planetPool, _planetPref, ParentPlanet());
}

namespace {

template <class Info>
Info* Bind(engine::SceneObject* marker, engine::Transform* target, engine::Camera* main, engine::Camera* ui) {
    if (!marker) return nullptr;
    // A marker without a trail component is still returned, only not bound to the target. The
    // result is null when the marker has no Info component.
    if (auto* trail = marker->GetComponent<UITrailToObject>()) trail->Init(target, main, ui);
    return marker->GetComponent<Info>();
}

}  // namespace

UIShipInfo* TrailObjectPoolManager::MakeTrail(engine::Transform* target) {
    // Only the main camera has a fallback; _uiCam is passed on as it is, null included.
    engine::Camera* main = _mainCam ? _mainCam.get() : engine::Camera::main();
    return Bind<UIShipInfo>(CreatePool(), target, main, _uiCam.get());
}

UIPlanetInfo* TrailObjectPoolManager::MakePlanetTrail(engine::Transform* target) {
    engine::Camera* main = _mainCam ? _mainCam.get() : engine::Camera::main();
    return Bind<UIPlanetInfo>(CreatePlanetPool(), target, main, _uiCam.get());
}

void TrailObjectPoolManager::OnDestroyUnit(GridMover* gridMover) {
    if (!gridMover || !gridMover->_uiInfo) return;
    engine::Log::Info("UI제거!");
    RemovePool(gridMover->_uiInfo->sceneObject());
}

// A unit's warden marker sits in a field of its own, so OnDestroyUnit does not remove it.
void TrailObjectPoolManager::OnDestroyWarden(GridMover* gridMover) {
    if (!gridMover || !gridMover->_uiWardenInfo) return;
    engine::Log::Info("UI제거!");
    RemovePool(gridMover->_uiWardenInfo->sceneObject());
}

// Searches the ship pool only. A marker found there is deactivated for reuse; an object from
// anywhere else is destroyed, so planet markers must go through RemovePlanetPool instead.
void TrailObjectPoolManager::RemovePool(engine::SceneObject* obj) {
    if (!obj) return;
    for (auto& entry : _poolList) {
        if (entry.get() == obj) {
            engine::Log::Info("풀제거!!");
            obj->SetActive(false);
            return;
        }
    }
    engine::Log::Info("풀파괴!!");
    engine::Destroy(obj);
}

void TrailObjectPoolManager::RemovePlanetPool(engine::Transform* obj) {
    if (!obj) return;
    for (auto& entry : _planetPool) {
        if (!entry) continue;
        auto* trail = entry->GetComponent<UITrailToObject>();
        // Here obj is the transform being followed, not the marker, so the marker is found through
        // its trail's target.
        if (trail && trail->_target.get() == obj) {
            entry->SetActive(false);
            return;
        }
    }
    engine::Destroy(obj->sceneObject());
}

// Switches the anchors and leaves the markers' own active flags alone, since those tell which
// entries are in use.
void TrailObjectPoolManager::SetAnchorsActive(bool active) {
    if (_anchor) _anchor->sceneObject()->SetActive(active);
    if (_anchorPlanet) _anchorPlanet->sceneObject()->SetActive(active);
}

void TrailObjectPoolManager::HideTrail() {
    SetAnchorsActive(false);
    // Counts nested hides, so that several callers can hide the markers independently.
    _hideDepth += 1;
}

void TrailObjectPoolManager::ShowTrail() {
    int32_t before = _hideDepth;
    _hideDepth = std::max(0, _hideDepth - 1);
    // After two hides the first call sees 2 and leaves the anchors hidden, and the second sees 1
    // and shows them. A surplus call keeps the depth at 0 and shows them again.
    if (before <= 1) SetAnchorsActive(true);
}

void TrailObjectPoolManager::ForceShowTrail() {
    // Drops all outstanding hides at once, whatever their number.
    _hideDepth = 0;
    SetAnchorsActive(true);
}

// Frees the markers of both pools for reuse and drops destroyed entries, again from the back so
// that erasing is harmless to the loop.
void TrailObjectPoolManager::ClearAll() {
    for (Pool* pool : {&_poolList, &_planetPool}) {
        for (size_t i = pool->size(); i-- > 0;) {
            if (!(*pool)[i])
                pool->erase(pool->begin() + std::ptrdiff_t(i));
            else
                (*pool)[i]->SetActive(false);
        }
    }
}

// Unlike ClearAll, this destroys the markers, so info pointers returned earlier must not be used
// afterwards; the next request instantiates anew.
void TrailObjectPoolManager::InitPool() {
    for (Pool* pool : {&_poolList, &_planetPool}) {
        for (auto& entry : *pool)
            if (entry) engine::Destroy(entry.get());
        pool->clear();
    }
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::TrailObjectPoolManager) {
    using T = QXPackage::Vorlane::TrailObjectPoolManager;
    type.Method("HideTrail", &T::HideTrail);
    type.Method("ShowTrail", &T::ShowTrail);
    type.Method("ForceShowTrail", &T::ForceShowTrail);
    type.Method("ClearAll", &T::ClearAll);
    type.Method("InitPool", &T::InitPool);
}
