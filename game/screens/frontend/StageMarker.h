// The stage map's camera rig: the stage positions repeat around a circle, 15
// degrees a stage, and the rig turns about y to face the selected one. The
// trail lines of the last five cleared stages are shown.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "framework/Singleton.h"

namespace QXPackage::Vorlane {

class StageMarker : public Singleton<StageMarker> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.StageMarker";

    std::vector<engine::Ref<engine::Transform>> _posStar;
    std::vector<engine::Ref<engine::SceneObject>> _aLine;
    engine::Ref<engine::Transform> _aCam;
    float _tweenTime = 1;
    engine::TweenPtr _tween;

    void OnEnable() override;
    void OnDestroy() override;

    // The rig's yaw for a stage: (-15 x index) mod 360, never negative.
    static float AngleOf(int index);
    void MoveToPoint(int index, bool anim);
    engine::Transform* GetPoint(int index) const;
    engine::SceneObject* GetLine(int index) const;
    void UpdateLine();
    // k modulo n, made non-negative.
    static float Mod(float k, float n);

    template <class V>
    void Fields(V& v) {
        v("_posStar", _posStar);
        v("_aLine", _aLine);
        v("_aCam", _aCam);
        v("_tweenTime", _tweenTime);
    }

private:
    void KillTween();
};

}  // namespace QXPackage::Vorlane
