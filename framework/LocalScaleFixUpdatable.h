// Holds its target's local scale at `initScale` every frame.
#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "engine/core/Transform.h"
#include "framework/UpdatableBehaviour.h"

namespace QXPackage {

class LocalScaleFixUpdatable : public UpdatableBehaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.LocalScaleFixUpdatable";

    engine::Ref<engine::Transform> target;
    glm::vec3 initScale{1};

    // Takes the target's scale at the time of the call as the one to hold.
    void SetInitScale() {
        if (!target) target = transform();
        initScale = target->localScale();
    }
    // An assigned target keeps the authored initScale; only without one is the object's own scale
    // captured here.
    void Awake() override {
        if (!target) SetInitScale();
    }
    void OnUpdate(float, float, float, float) override {
        // Written on every update, so a scale set elsewhere is put back at the next one.
        if (target) target->setLocalScale(initScale);
    }
    void OnFixedUpdate(float, float, float, float) override {}
    void OnLateUpdate(float, float, float, float) override {}

    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("target", target);
        v("initScale", initScale);
    }
};

}  // namespace QXPackage
