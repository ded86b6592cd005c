// The chapter map's camera rig: it flies between the chapter markers, moving to
// the marker while pitching, turning and pulling back to the marker's camera
// distance; picking the marker already selected flies in from twice the distance.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/Singleton.h"

namespace QXPackage::Vorlane {

class CampaingStageMarker : public Singleton<CampaingStageMarker> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.CampaingStageMarker";

    struct Pos {
        engine::Ref<engine::Transform> _anchor;
        float _camDist = 10;
        float _camRotX = 30;
        float _camRotY = 0;

        template <class V>
        void Fields(V& v) {
            v("_anchor", _anchor);
            v("_camDist", _camDist);
            v("_camRotX", _camRotX);
            v("_camRotY", _camRotY);
        }
    };

    std::vector<Pos> _posList;
    engine::Ref<engine::Transform> _aCam;
    engine::Ref<engine::Transform> _aRotX;
    engine::Ref<engine::Transform> _aRotY;
    engine::Ref<engine::Transform> _aDist;
    engine::TweenPtr _seq;
    float _duration = 0.6f;
    engine::Ease _moveEase = engine::Ease::OutQuad;
    int _testIndex = 0;
    engine::AnimationCurve _distCurve;
    engine::AnimationCurve _rotXCurve;
    float _angOffset = 0;
    engine::Ref<engine::Transform> _markerParent;
    int _selectedIndex = -1;

    void OnEnable() override;
    void OnDestroy() override;
    void MoveToPoint(int index);
    // Authoring: one camera position per marker, from the curves and each marker's direction.
    void Setup();
    void TestMove() { MoveToPoint(_testIndex); }
    void MoveInit() {}

    template <class V>
    void Fields(V& v) {
        v("_posList", _posList);
        v("_aCam", _aCam);
        v("_aRotX", _aRotX);
        v("_aRotY", _aRotY);
        v("_aDist", _aDist);
        v("_duration", _duration);
        v("_moveEase", _moveEase);
        v("_testIndex", _testIndex);
        v("_distCurve", _distCurve);
        v("_rotXCurve", _rotXCurve);
        v("_angOffset", _angOffset);
        v("_markerParent", _markerParent);
    }

private:
    void Kill();
};

}  // namespace QXPackage::Vorlane
