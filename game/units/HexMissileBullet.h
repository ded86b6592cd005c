// A missile: turns toward its target at `speed` per second while it flies; it
// always ends with its impact effect and the sound "missileEnd".
#pragma once

#include <string_view>

#include "game/units/HexBullet.h"

namespace QXPackage::Vorlane {

class HexMissileBullet : public HexBullet {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.HexMissileBullet";
    engine::Ref<engine::Behaviour> trailRenderer;  // optional trail, switched off at the end

    void RotateBullet(float deltaTime) override;
    void DestroyBullet(glm::vec3 pos, GridMover* mover) override;
    glm::vec3 GetHeading() const;
};

}  // namespace QXPackage::Vorlane
