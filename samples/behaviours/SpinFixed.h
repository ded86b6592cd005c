// Spins its object by turns per second on each axis (plus a random offset
// chosen when enabled). With a rigid body it turns at each physics step,
// otherwise each frame; with ignoreTimeScale it follows real time.
#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/physics/Rigidbody.h"

class SpinFixed : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "SpinFixed";

    glm::vec3 rotationsPerSecond{0};
    glm::vec3 rotationRandomRange{0};
    glm::vec3 realRotationPerSecond{0};
    bool ignoreTimeScale = false;
    engine::Ref<engine::Transform> mTrans;
    float oldRealTime = 0;
    float realDelta = 0;
    engine::Ref<engine::Rigidbody> rigid;

    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;
    void ApplyDelta(float delta);

    template <class V>
    void Fields(V& v) {
        v("rotationsPerSecond", rotationsPerSecond);
        v("rotationRandomRange", rotationRandomRange);
        v("ignoreTimeScale", ignoreTimeScale);
    }

private:
    float Step() const;
};
