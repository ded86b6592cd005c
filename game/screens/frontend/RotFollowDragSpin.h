// Turns two anchors with a drag-spun model each frame, copying the spin
// anchors' angles; a direction of -1 mirrors the turn.
#pragma once

#include <string_view>

#include "engine/core/Transform.h"
#include "framework/UpdatableBehaviour.h"
#include "game/units/DragSpin.h"

namespace QXPackage::Vorlane {

class RotFollowDragSpin : public UpdatableBehaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.RotFollowDragSpin";

    engine::Ref<DragSpin> _dragSpin;
    engine::Ref<engine::Transform> _spinXAnchor;
    engine::Ref<engine::Transform> _spinYAnchor;
    float _xDir = 1;
    float _yDir = 1;

    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
    void OnFixedUpdate(float, float, float, float) override {}
    void OnLateUpdate(float, float, float, float) override {}

    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("_dragSpin", _dragSpin);
        v("_spinXAnchor", _spinXAnchor);
        v("_spinYAnchor", _spinYAnchor);
        v("_xDir", _xDir);
        v("_yDir", _yDir);
    }
};

}  // namespace QXPackage::Vorlane
