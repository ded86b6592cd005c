// Tracks one touch (or the mouse) at a time and reports its begin, moves and
// end in the UI camera's world units; a release close to where a touch began
// off the UI is a tap, sent as a ray into the 3D scene. A cancelled touch ends
// the tracking without a tap.
#pragma once

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/RaycastResult.h"
#include "framework/QXAction.h"
#include "framework/UpdatableBehaviour.h"

namespace QXPackage {

class TouchHandler : public UpdatableBehaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.TouchHandler";

    static inline engine::Ref<TouchHandler> Instance;
    static inline QXAction<engine::RaycastHit> OnTouchSceneObject;
    static inline QXAction<glm::vec2> OnTouchBegin;
    static inline QXAction<glm::vec2> OnTouchMove;
    static inline QXAction<glm::vec2> OnTouchEnd;
    // Release within this many UI-camera units of the start counts as a tap.
    static constexpr float kTapDistance = 0.2f;

    bool touchOverUI = false;
    std::string touchExceptTag;
    bool touchStart = false;
    bool objTouchStart = false;
    glm::vec2 touchStartPos{0};
    engine::Ref<engine::Camera> uiCamera;
    engine::Ref<engine::Camera> mainCam;
    std::vector<engine::RaycastResult> hits;

    // A ray from the main camera through the screen point; the hit within 1000 units is reported.
    void SendTouchEvent(glm::vec2 screenPos);

    void Awake() override;
    void Start() override;
    void DoOnEnable() override { touchStart = false; }
    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
    void OnFixedUpdate(float, float, float, float) override {}
    void OnLateUpdate(float, float, float, float) override {}

    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("touchOverUI", touchOverUI);
        v("touchExceptTag", touchExceptTag);
    }

private:
    // The pointer's position in the UI camera's world (screen pixels without one).
    glm::vec2 UiWorld(glm::vec2 screen) const;
    bool Begin(glm::vec2 screen);
};

}  // namespace QXPackage
