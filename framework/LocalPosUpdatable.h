// Moves its target's local position along a curve between two offsets from the
// initial position while enabled (the map's units bob with one of these).
#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Transform.h"
#include "framework/UpdatableBehaviour.h"

namespace QXPackage {

// The position is computed afresh from the clock on each update, not from the target's present
// position, so changes made to it elsewhere are overwritten.
class LocalPosUpdatable : public UpdatableBehaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.LocalPosUpdatable";

    // When empty, Awake fills in the object's own transform.
    engine::Ref<engine::Transform> target;
    engine::AnimationCurve animCurve;
    float timeScale = 1;
    // Picks the clock for both the start time and the updates; the two must agree, or the elapsed
    // time is meaningless.
    bool isRealtime = false;
    bool isRandomStart = false;
    float startTime = 0;
    glm::vec3 position0{0};
    glm::vec3 position1{0};
    // Not captured on enable: it stays as authored until one of the SetIniPosition methods reads
    // the target.
    glm::vec3 initPositon{0};
    bool ignoreStartTime = false;
    // Added before timeScale applies: a shift of 1 at timeScale 2 advances the curve by 2.
    float shiftTime = 0;

    void PresetCurve0() { PresetCurve(0); }
    void PresetCurve1() { PresetCurve(1); }
    void PresetCurve2() { PresetCurve(2); }
    void PresetCurve3() { PresetCurve(3); }
    void SetIniPosition();
    void SetIniPositionSelf();

    void Awake() override;
    void DoOnEnable() override;
    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
    void OnFixedUpdate(float, float, float, float) override {}
    void OnLateUpdate(float, float, float, float) override {}
    // Rescales all the time since the start, not just what follows: after 4 seconds, going from 1
    // to 2 jumps from 4 to 8 on the curve.
    void ChangeSpeed(float multiplier) override { timeScale = multiplier; }
    void ShiftStartTime(float shift) override { shiftTime = shift; }

    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("target", target);
        v("animCurve", animCurve);
        v("timeScale", timeScale);
        v("isRealtime", isRealtime);
        v("isRandomStart", isRandomStart);
        v("startTime", startTime);
        v("position0", position0);
        v("position1", position1);
        v("initPositon", initPositon);
        v("ignoreStartTime", ignoreStartTime);
        v("shiftTime", shiftTime);
    }

protected:
    void PresetCurve(int type);
    // The position for evaluation time t.
    void Apply(float t);
};

}  // namespace QXPackage
