// A straight pulse shot: turns to its target when armed, deals its damage and
// explodes when it ends against a living target.
#pragma once

#include <string_view>

#include "game/units/Bullet.h"

namespace QXPackage::Vorlane {

class PulseBullet : public Bullet {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.PulseBullet";

    void SetTarget(double pow, engine::Transform* shooter, engine::Transform* target) override;
    void DestroyBullet(glm::vec3 pos, Agent* ssd) override;

    template <class V>
    void Fields(V& v) {
        Bullet::Fields(v);
    }
};

}  // namespace QXPackage::Vorlane
