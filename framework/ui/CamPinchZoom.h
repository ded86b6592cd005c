// The two-finger zoom of a camera (the mouse wheel does the same on desktop):
// pinching in widens the view, spreading the fingers narrows it, within the
// allowed field of view (or orthographic size for an orthographic camera). It
// also glides the zoom to a forced target for the camera intro events; a glide
// holds the pinch off until the view is within 3 degrees of its target, and the
// first accepted pinch ends it. No pinch while paused or during a tutorial.
#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "framework/Range.h"
#include "framework/UpdatableSingletone.h"

namespace QXPackage {

class CamPinchZoom : public UpdatableSingletone<CamPinchZoom> {
public:
    static constexpr std::string_view ClassName = "QXPackage.CamPinchZoom";

    static inline bool isPause = false;
    Range fovRange{20, 100};
    Range othoSizeRange{1, 50};
    float perspectiveZoomSpeed = 0.5f;
    float orthoZoomSpeed = 0.5f;
    engine::Ref<engine::Camera> cam;
    float forcedFovSpeed = 1;
    float _forcedFovSpeedOffset = 1;
    float forcedTargetFOV = 0;

    // Sets the target and the glide's speed factor; without animation the camera
    // takes the value at once.
    void SetFOV(float fov, bool isAnimated, float forcedFovSpeedOffset);
    // The camera's field of view, 60 without a camera.
    float GetFov() const;

    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
    void DoOnEnable() override;

    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("fovRange", fovRange);
        v("othoSizeRange", othoSizeRange);
        v("perspectiveZoomSpeed", perspectiveZoomSpeed);
        v("orthoZoomSpeed", orthoZoomSpeed);
        v("cam", cam);
        v("forcedFovSpeed", forcedFovSpeed);
        v("_forcedFovSpeedOffset", _forcedFovSpeedOffset);
        v("forcedTargetFOV", forcedTargetFOV);
    }

private:
    float Current() const;
    void SetCurrent(float value);
};

}  // namespace QXPackage
