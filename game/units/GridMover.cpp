#include "game/units/GridMover.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/data/SpaceUnitData.h"
#include "game/data/UserData.h"

namespace QXPackage::Vorlane {

std::shared_ptr<SpaceUnitData> GridMover::GetShipInfo() const {
    auto user = UserData::Instance;
    return user ? user->GetSpaceShipData(_shipID) : nullptr;
}

void GridMover::UpdateHP(GridMover* dealer) {
    (void)dealer;
}

void GridMover::Init(int32_t teamID, int32_t shipID, Point grid) {
    _teamID = teamID;
    _shipID = shipID;
    _currentGrid = grid;
    _isAlive = true;
    auto user = UserData::Instance;
    if (!user) return;
    auto cell = user->GetGridInfo(grid);
    cell->_unitInfo = this;
    cell->_shipID = shipID;
    if (auto info = GetShipInfo()) info->_currentGrid = grid;
}

void GridMover::InitWarden(int32_t teamID, int32_t shipID, Point grid) {
    _isWarden = true;
    Init(teamID, shipID, grid);
}

void GridMover::ResetAction() {
    _actionUsed = false;
    if (auto info = GetShipInfo()) info->ResetAction();
}

void GridMover::EndAction() {
    _actionUsed = true;
    if (auto info = GetShipInfo()) info->EndAction();
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::GridMover) {}
