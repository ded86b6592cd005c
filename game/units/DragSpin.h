// The drag-to-spin turntable of a ship showcase: a drag sets a spin velocity,
// the Y anchor turns about its own y axis and the X anchor about its own x
// axis by velocity times speed degrees each frame (not scaled by the frame
// time), and the velocity eases back to rest.
#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "framework/UpdatableBehaviour.h"

namespace QXPackage::Vorlane {

class DragSpin : public UpdatableBehaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.DragSpin";

    engine::Ref<engine::Transform> _spinYAnchor;
    engine::Ref<engine::Transform> _spinXAnchor;
    glm::vec2 _spinSpeed{0};  // x for the X anchor, y for the Y anchor
    glm::vec2 _initRot{0};    // starting angles, likewise
    glm::vec2 _spinVelocity{0};
    float _spinDeaccel = 0.1f;

    void Init();
    void SetVelocity(glm::vec2 velocity) { _spinVelocity = velocity; }
    // Authoring command: a test spin.
    void TestSpin() { _spinVelocity = {20, 0}; }

    void DoOnEnable() override { Init(); }
    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
    void OnFixedUpdate(float, float, float, float) override {}
    void OnLateUpdate(float, float, float, float) override {}

    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("_spinYAnchor", _spinYAnchor);
        v("_spinXAnchor", _spinXAnchor);
        v("_spinSpeed", _spinSpeed);
        v("_initRot", _initRot);
        v("_spinDeaccel", _spinDeaccel);
    }
};

}  // namespace QXPackage::Vorlane
