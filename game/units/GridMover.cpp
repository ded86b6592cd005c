#include "game/units/GridMover.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/data/UserData.h"

namespace QXPackage::Vorlane {

std::shared_ptr<SpaceUnitData> GridMover::GetShipInfo() const {
    auto user = UserData::Instance;
    return user ? user->GetSpaceShipData(_shipID) : nullptr;
}

void GridMover::UpdateHP(GridMover* dealer) {
    (void)dealer;
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::GridMover) {}
