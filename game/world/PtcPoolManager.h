// The particle-effect pool of the game scene. Declared with the level-up effect
// that planets play; the pool itself comes with the hex world.
#pragma once

#include <string_view>

#include "framework/Singleton.h"
#include "game/data/Point.h"

namespace QXPackage::Vorlane {

class PtcPoolManager : public Singleton<PtcPoolManager> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.PtcPoolManager";

    // Plays the level-up particles on the cell.
    void LevelUP(Point pos) { (void)pos; }
};

}  // namespace QXPackage::Vorlane
