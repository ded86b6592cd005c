// A homing missile: it leaves its launcher slowly, wobbling for 1 to 2 s, then
// turns off by up to 90 degrees and homes in at full speed on a point near its
// target. It disappears without damage when its shooter is gone.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <string>
#include <string_view>

#include "game/units/Bullet.h"

namespace QXPackage::Vorlane {

class MissileBullet : public Bullet {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MissileBullet";
    enum class State { Wobbling = 0, Turning = 1, Targeting = 2 };

    float targetDis = 0;
    float attackRange = 2;
    float firstSpeed = 5;
    float secSpeed = 10;
    State state = State::Wobbling;
    glm::vec3 wobbleVector{0};
    glm::vec3 targetWobbleVector{0};
    float wobbleDuration = 1;
    float wobbleMagnitude = 7;
    float wobbleDirectionChangeSpeed = 4;
    glm::vec2 wobbleTimeRange{1, 2};
    float currentTime = 0;
    float wobbleChangeTime = 0;
    float turningTime = 0.5f;
    static inline std::array<engine::Component*, 64> s_Enemies{};
    float randOffset = 1.5f;
    glm::quat originRot{1, 0, 0, 0};
    glm::vec3 _targetOffset{0};

    void OnEnable() override;
    void RotateBullet(float deltaTime) override;
    void SetTarget(double pow, engine::Transform* shooter, engine::Transform* target) override;
    void DestroyBullet(glm::vec3 pos, Agent* ssd) override;
    glm::vec3 GetFrontHeading();
    glm::vec3 GetHeading();
    void SetRandomTarget(glm::vec3 basePosition, float maxOffset);
    void Damage(const std::string& id, int team, float damage);

    template <class V>
    void Fields(V& v) {
        Bullet::Fields(v);
        v("wobbleMagnitude", wobbleMagnitude);
        v("wobbleDirectionChangeSpeed", wobbleDirectionChangeSpeed);
        v("wobbleTimeRange", wobbleTimeRange);
        v("turningTime", turningTime);
        v("randOffset", randOffset);
    }
};

}  // namespace QXPackage::Vorlane
