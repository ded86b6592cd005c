// Renders a camera into its target texture by hand once per update-loop frame
// (for a camera that the frame's own pass leaves out, such as a disabled one).
#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "framework/UpdatableBehaviour.h"

namespace engine {
class Camera;
}

namespace QXPackage {

class CamTargetTextureRendering : public UpdatableBehaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.CamTargetTextureRendering";

    engine::Ref<engine::Camera> cam;

    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
    void OnFixedUpdate(float, float, float, float) override {}
    void OnLateUpdate(float, float, float, float) override {}

    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("cam", cam);
    }
};

}  // namespace QXPackage
