// A pulse shot: flies straight along its heading; on a hit it deals its damage
// and leaves an impact effect; it always ends with the sound "pulseEnd".
#pragma once

#include <string_view>

#include "game/units/HexBullet.h"

namespace QXPackage::Vorlane {

class HexPulseBullet : public HexBullet {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.HexPulseBullet";
    void DestroyBullet(glm::vec3 pos, GridMover* mover) override;
};

}  // namespace QXPackage::Vorlane
