// The experience that streams over the UI from a new building to its planet: a
// fixed pool of particle streams (PtcAttractPair) used in turn. Each frame,
// after the camera has moved, a busy stream follows its two world objects on
// screen, emits one particle a frame from its second frame on until its count
// is out, and is free again after _defaultDuration seconds, or at once when
// either object is gone.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "framework/UpdatableSingletone.h"
#include "game/units/PtcAttractPair.h"

namespace QXPackage::Vorlane {

class PtcExp : public UpdatableSingletone<PtcExp> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.PtcExp";
    engine::Ref<engine::Camera> _uiCam;
    engine::Ref<engine::Camera> _mainCam;
    glm::vec2 _screenSize{0};
    float _scaleTarget = 1;
    std::vector<PtcAttractPair> _pools;
    int32_t _index = 0;
    float _defaultDuration = 1;
    engine::Ref<engine::RectTransform> panelRect;

    PtcExp() {
        onUpdate = false;
        onLateUpdate = true;
    }
    void Awake() override;
    void DoOnEnable() override;
    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
    void OnLateUpdate(float deltaTime, float smoothDeltaTime, float currentTime,
                      float currentRealTime) override;

    // Streams num particles from source to target; dropped when every stream is busy.
    void EmitParticle(engine::Transform* source, engine::Transform* target, int num);
    // Where a world point shows in the main panel's space.
    glm::vec2 GetAnchorPos(glm::vec3 worldPos, bool& isOutBound);

    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("_uiCam", _uiCam);
        v("_pools", _pools);
        v("_defaultDuration", _defaultDuration);
    }

private:
    void HookArrivals();
    void FollowScreen();
};

}  // namespace QXPackage::Vorlane
