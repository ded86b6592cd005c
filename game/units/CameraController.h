// A three-anchor camera rig (pan, angle, zoom) of the detailed battle scene:
// the rig glides after the ship it follows; the top view stops following and
// looks straight down on the battle from above the origin. (Drag panning and
// zoom come with the ship displays.)
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace QXPackage::Vorlane {

class CameraController : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.CameraController";

    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::Transform> _panAnchor;
    engine::Ref<engine::Transform> _angleXAnchor;
    engine::Ref<engine::Transform> _zoomAnchor;
    float _moveSpeed = 3;

    void SetCamara(engine::Transform* tf) { _target = tf; }
    void TopView();
    void LateUpdate() override;

    template <class V>
    void Fields(V& v) {
        v("_target", _target);
        v("_panAnchor", _panAnchor);
        v("_angleXAnchor", _angleXAnchor);
        v("_zoomAnchor", _zoomAnchor);
        v("_moveSpeed", _moveSpeed);
    }
};

}  // namespace QXPackage::Vorlane
