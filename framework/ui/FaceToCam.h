// Turns the children of an anchor about the vertical axis to face a camera
// anchor, each frame, for the children whose renderer shows and that lie within
// range (0 or less: any distance). The children are fixed when it is created.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "framework/UpdatableBehaviour.h"

namespace engine {
class Behaviour;
class SceneObject;
class Transform;
}  // namespace engine

namespace QXPackage {

class FaceToCam : public UpdatableBehaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.FaceToCam";

    static inline engine::Ref<FaceToCam> Instance;
    engine::Ref<engine::Transform> camAnchor;
    engine::Ref<engine::SceneObject> camObj;
    engine::Ref<engine::Transform> targetAnchor;
    float activeRange = 0;
    std::vector<engine::Ref<engine::Transform>> targetTransform;
    // The child's mesh or sprite renderer (none when it has neither).
    std::vector<engine::Ref<engine::Behaviour>> targetRenderer;

    void Awake() override;
    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
    void OnFixedUpdate(float, float, float, float) override {}
    void OnLateUpdate(float, float, float, float) override {}

    void SetCamAnchor(engine::Transform* anchor);
    void LookAtCam();

    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("camAnchor", camAnchor);
        v("targetAnchor", targetAnchor);
        v("activeRange", activeRange);
    }

private:
    void Turn(engine::Transform* child) const;
};

}  // namespace QXPackage
