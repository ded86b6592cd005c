// Scales its target along a curve between two scales, multiplied by the
// initial scale, while enabled. A random start begins later, so the curve's
// wrap mode before its first key shows until then.
#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Transform.h"
#include "framework/UpdatableBehaviour.h"

namespace QXPackage {

class LocalScaleUpdatable : public UpdatableBehaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.LocalScaleUpdatable";

    engine::Ref<engine::Transform> target;
    engine::AnimationCurve animCurve;
    float timeScale = 1;
    bool isRealtime = false;
    bool isRandomStart = false;
    float startTime = 0;
    glm::vec3 scale0{1};
    glm::vec3 scale1{1};
    glm::vec3 initScale{1};
    glm::vec3 eval{0};

    void PresetCurve0() { PresetCurve(0); }
    void PresetCurve1() { PresetCurve(1); }
    void PresetCurve2() { PresetCurve(2); }
    void PresetCurve3() { PresetCurve(3); }
    void SetInitScale();
    void SetInitScaleSelf();

    void Awake() override;
    void DoOnEnable() override;
    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
    void OnFixedUpdate(float, float, float, float) override {}
    void OnLateUpdate(float, float, float, float) override {}

    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("target", target);
        v("animCurve", animCurve);
        v("timeScale", timeScale);
        v("isRealtime", isRealtime);
        v("isRandomStart", isRandomStart);
        v("startTime", startTime);
        v("scale0", scale0);
        v("scale1", scale1);
        v("initScale", initScale);
        v("eval", eval);
    }

private:
    void PresetCurve(int type);
};

}  // namespace QXPackage
