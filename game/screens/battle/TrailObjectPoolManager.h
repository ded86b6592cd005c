// The pool of screen markers that follow units and planets: unit markers and
// planet markers are made once from their templates under two UI anchors and
// reused once inactive. All markers can be hidden together; hide requests nest,
// so the markers come back only when every hide has been matched by a show.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "framework/Singleton.h"

namespace QXPackage::Vorlane {

class GridMover;
class UIPlanetInfo;
class UIShipInfo;

class TrailObjectPoolManager : public Singleton<TrailObjectPoolManager> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.TrailObjectPoolManager";

    engine::Ref<engine::Camera> _mainCam;
    engine::Ref<engine::Camera> _uiCam;
    engine::Ref<engine::Transform> _anchor;
    engine::Ref<engine::Transform> _anchorPlanet;
    engine::Ref<engine::Transform> _parent;
    engine::Ref<engine::Transform> _parentPlanet;
    int32_t _hideDepth = 0;
    std::string _selectPref;
    std::string _planetPref;
    std::vector<engine::Ref<engine::SceneObject>> _poolList;
    std::vector<engine::Ref<engine::SceneObject>> _planetPool;

    engine::Transform* Parent();
    engine::Transform* ParentPlanet();

    // A unit marker following target; none without a template that carries a UIShipInfo.
    UIShipInfo* MakeTrail(engine::Transform* target);
    // A planet marker following target; none without a template that carries a UIPlanetInfo.
    UIPlanetInfo* MakePlanetTrail(engine::Transform* target);
    engine::SceneObject* CreatePool();
    engine::SceneObject* CreatePlanetPool();

    void OnDestroyUnit(GridMover* gridMover);
    void OnDestroyWarden(GridMover* gridMover);
    // A unit marker is kept for reuse; anything else is destroyed.
    void RemovePool(engine::SceneObject* obj);
    void RemovePlanetPool(engine::Transform* obj);

    void HideTrail();
    void ShowTrail();
    void ForceShowTrail();
    void ClearAll();
    void InitPool();

    template <class V>
    void Fields(V& v) {
        v("_mainCam", _mainCam);
        v("_uiCam", _uiCam);
        v("_anchor", _anchor);
        v("_anchorPlanet", _anchorPlanet);
        v("_selectPref", _selectPref);
        v("_planetPref", _planetPref);
    }

private:
    void SetAnchorsActive(bool active);
};

}  // namespace QXPackage::Vorlane
