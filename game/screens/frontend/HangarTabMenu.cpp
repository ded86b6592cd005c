#include "game/screens/frontend/HangarTabMenu.h"

#include "game/screens/frontend/MeunOwnedShipShowcase.h"
#include "game/units/DragSpin.h"

namespace QXPackage::Vorlane {

void SpinHangarShowcase(const engine::PointerEventData& eventData) {
    if (DragSpin* spin = MeunOwnedShipShowcase::_Spin.get())
        spin->SetVelocity({eventData.delta.y, eventData.delta.x});
}

}  // namespace QXPackage::Vorlane
