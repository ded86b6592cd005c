// The battle map's camera and the entry of the player's touches on the map. It
// sits on a full-screen touch surface at the back of the UI and takes its drag
// and click events: a one-finger drag pans the rig over the map with inertia
// that slows down after the release, a tap becomes a world point on the map
// plane that goes to the grid input, and the turn controller, the star-link
// warp and the tutorial make it glide to a unit or a cell. It also shakes the
// camera and switches it off and on for full-screen sequences.
//
// The rig: _aCam (position on the map plane) > _aRot (pitch, by field of view)
// > _aDist (distance) > the camera. The pan stays inside _limitSize, centred
// on the origin.
#pragma once

#include <glm/glm.hpp>

#include <limits>
#include <string_view>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Object.h"
#include "engine/core/Plane.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "framework/Range.h"
#include "framework/UpdatableSingletone.h"
#include "game/data/Point.h"

namespace QXPackage::Vorlane {

class CheckHexaGrid;
class GridMover;

class MenuCamControl : public UpdatableSingletone<MenuCamControl>,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler,
                       public engine::IPointerClickHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuCamControl";

    // A tap this soon (real seconds) after two fingers touched is the end of a pinch.
    static constexpr float kMultiTouchGuard = 0.1f;

    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<CheckHexaGrid> _hexGrid;
    // The zoom button's state; every focus sets it. _ZoomFactor eases toward it.
    static inline bool _ZoomToggle = false;
    static inline float _ZoomFactor = 0;
    engine::Ref<engine::Transform> _aCam;
    engine::Ref<engine::Transform> _aRot;
    engine::Ref<engine::Transform> _aDist;
    Range _rot;
    Range _dist;
    Range _speed;
    // Inertia decay rate per second.
    float _camPanSpeedDecrease = 5;
    // Zoom factor easing rate per second.
    float _zoomSpeed = 5;
    float _focusTime = 1;
    engine::Ease _focusEase = engine::Ease::OutQuad;
    engine::Plane _plane;
    // World units of pan per pixel of drag, by the camera's field of view.
    engine::AnimationCurve _panSpeedPerFov;
    // The rig's pitch in degrees, by the camera's field of view.
    engine::AnimationCurve _rotPerFov;
    // The pan step of the current frame, in pixels (scaled by _panSpeedPerFov).
    glm::vec3 _camVelocity{0};
    glm::vec2 _startPos{0};
    bool _isInDrag = false;
    engine::TweenPtr _focusTween;
    engine::TweenPtr _shakeTween;
    glm::vec3 _recentSelected{0};
    // Only the width and height count: x within +-width/2, z within +-height/2.
    engine::Rect _limitSize;
    // Real time of the last frame in which more than one finger touched; none yet.
    float _recentMultiTouchTime = -std::numeric_limits<float>::infinity();

    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
    void OnFixedUpdate(float, float, float, float) override {}
    void OnLateUpdate(float, float, float, float) override {}
    void DoOnEnable() override;
    void DoOnDisable() override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;
    // The multi-touch guard, once per engine frame.
    void Update() override;

    void OnTargetChange(GridMover* mover);
    void FocueCamToSelected();
    void FocusCamToPoint(Point point);
    void OnButtonZoomToggle();
    void ShakeCam();
    void ShakeCamEnd();
    void DisableCamera();
    void DisableCameraObj();
    void EnableCamera();
    void EnableCameraObj();

    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("_mainCamera", _mainCamera);
        v("_hexGrid", _hexGrid);
        v("_aCam", _aCam);
        v("_aRot", _aRot);
        v("_aDist", _aDist);
        v("_rot", _rot);
        v("_dist", _dist);
        v("_speed", _speed);
        v("_camPanSpeedDecrease", _camPanSpeedDecrease);
        v("_zoomSpeed", _zoomSpeed);
        v("_focusTime", _focusTime);
        v("_focusEase", _focusEase);
        v("_panSpeedPerFov", _panSpeedPerFov);
        v("_rotPerFov", _rotPerFov);
        v("_limitSize", _limitSize);
    }

private:
    float FieldOfView() const;
    // Moves the rig by one pan step, kept inside the limits.
    void Pan(const glm::vec3& step);
    void GlideTo(const glm::vec3& point);
};

}  // namespace QXPackage::Vorlane
