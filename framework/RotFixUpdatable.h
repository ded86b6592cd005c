// Holds its target's world Euler angles fixed on every pass it takes (a label
// that stays upright on a turning model).
#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "engine/core/Transform.h"
#include "framework/UpdatableBehaviour.h"

namespace QXPackage {

class RotFixUpdatable : public UpdatableBehaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.RotFixUpdatable";

    engine::Ref<engine::Transform> target;
    glm::vec3 _rot{0};

    void Awake() override {
        if (!target) target = transform();
    }
    void OnUpdate(float, float, float, float) override { Apply(); }
    void OnFixedUpdate(float, float, float, float) override { Apply(); }
    void OnLateUpdate(float, float, float, float) override { Apply(); }

    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("target", target);
        v("_rot", _rot);
    }

private:
    void Apply() {
        if (target) target->setEulerAngles(_rot);
    }
};

}  // namespace QXPackage
