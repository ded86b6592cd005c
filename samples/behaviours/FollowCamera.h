// Moves its object (a camera) after each frame towards its target by
// dt * speed of the way; TopView drops the target and puts it at the origin.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

class FollowCamera : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "FollowCamera";

    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::Transform> _myTF;
    float _speed = 0;

    void Start() override;
    void LateUpdate() override;
    void SetCamara(engine::Transform* tf);
    void TopView();

    template <class V>
    void Fields(V& v) {
        v("_target", _target);
        v("_speed", _speed);
    }
};
