// Keeps a map marker over its world object: every frame the object's position is
// projected through the world camera into the marker canvas, and the marker's
// content is hidden while the object is hidden in the fog or off the screen.
// The marker can also grow and shrink with the world camera's field of view.
#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "framework/UpdatableBehaviour.h"

namespace QXPackage::Vorlane {

class UITrailToObject : public UpdatableBehaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UITrailToObject";

    // How often the screen safe area is read again, in seconds.
    static constexpr float kSafeAreaInterval = 0.5f;
    // Markers this far inside the canvas edge already count as off the screen.
    static constexpr float kScreenEdge = 40.0f;

    engine::Ref<engine::Camera> _mainCam;
    engine::Ref<engine::Camera> _uiCam;
    engine::Ref<engine::SceneObject> _oInfo;
    glm::vec2 _screenSize{0, 0};
    glm::vec2 _screenLimitSize{0, 0};
    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::SceneObject> _originalTarget;
    bool _useSizeAdjustable = false;
    glm::vec2 _size1{0, 0};
    glm::vec2 _size2{0, 0};
    engine::AnimationCurve _sizeCurve;
    engine::Ref<engine::RectTransform> _tr;
    engine::SafeArea _safeArea;
    float _safeAreaUpdateTime = 0;
    engine::Ref<engine::RectTransform> panelRect;

    // Follows target through the world camera main; ui is the camera of the
    // marker canvas (none for a canvas drawn straight on the screen).
    void Init(engine::Transform* target, engine::Camera* main, engine::Camera* ui);
    // The marker's anchored position for a world point; isOutBound is set when
    // the point falls outside the screen limit.
    glm::vec2 GetAnchorPos(const glm::vec3& worldPos, bool& isOutBound) const;

    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
    void OnFixedUpdate(float, float, float, float) override {}
    void OnLateUpdate(float, float, float, float) override {}
    void DoOnEnable() override;
    void DoOnDisable() override {}

    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("_oInfo", _oInfo);
        v("_useSizeAdjustable", _useSizeAdjustable);
        v("_size1", _size1);
        v("_size2", _size2);
        v("_sizeCurve", _sizeCurve);
    }

private:
    void Follow();
};

}  // namespace QXPackage::Vorlane
