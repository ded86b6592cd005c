/*
 * Hands out the showcase's static spin as a plain pointer, so callers own nothing.
 */
#include "game/screens/frontend/HangarTabMenu.h"

#include "game/screens/frontend/MeunOwnedShipShowcase.h"
#include "game/units/DragSpin.h"

namespace QXPackage::Vorlane {

DragSpin* HangarShowcaseSpin() {
    return MeunOwnedShipShowcase::_Spin.get();
}

}  // namespace QXPackage::Vorlane
