// The two-finger zoom of a virtual camera's lens, with a forced glide that
// holds the pinch off until it ends. It pays no heed to tutorials.
#pragma once

#include <string_view>

#include "engine/render/VirtualCamera.h"
#include "framework/Range.h"
#include "framework/UpdatableBehaviour.h"

namespace QXPackage {

class VirtualCamPinchZoom : public UpdatableBehaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.VirtualCamPinchZoom";

    static inline bool isPause = false;
    Range fovRange{20, 100};
    Range othoSizeRange{1, 50};
    float perspectiveZoomSpeed = 0.5f;
    float orthoZoomSpeed = 0.5f;
    engine::Ref<engine::VirtualCamera> cam;
    float forcedFovSpeed = 1;
    float forcedTargetFOV = 0;

    void SetFOV(float fov, bool isAnimated);

    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
    void OnFixedUpdate(float, float, float, float) override {}
    void OnLateUpdate(float, float, float, float) override {}
    void DoOnEnable() override { forcedTargetFOV = 0; }

    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("fovRange", fovRange);
        v("othoSizeRange", othoSizeRange);
        v("perspectiveZoomSpeed", perspectiveZoomSpeed);
        v("orthoZoomSpeed", orthoZoomSpeed);
        v("cam", cam);
        v("forcedFovSpeed", forcedFovSpeed);
        v("forcedTargetFOV", forcedTargetFOV);
    }
};

}  // namespace QXPackage
