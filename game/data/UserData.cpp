#include "game/data/UserData.h"

#include "game/world/GameController.h"

namespace QXPackage::Vorlane {

std::shared_ptr<UserData> UserData::Instance;

std::shared_ptr<HexaPlayData> UserData::GetPlayData() const {
    return GetPlayData(GameController::_gameMode);
}

std::shared_ptr<HexaPlayData> UserData::GetPlayData(int32_t mode) const {
    return mode == 0 ? _playData : _playStageData;
}

engine::Dictionary<Point, std::shared_ptr<GridData>>& UserData::GetGridDataDic() {
    return GetGridDataDic(GameController::_gameMode);
}

engine::Dictionary<Point, std::shared_ptr<GridData>>& UserData::GetGridDataDic(int32_t mode) {
    return mode == 0 ? _pointInfo : _stagePointInfo;
}

engine::Dictionary<int32_t, std::shared_ptr<SpaceUnitData>>& UserData::GetSpaceUnitDataDic(int32_t mode) {
    return mode == 0 ? _unitGridDic : _unitStageDic;
}

engine::Dictionary<int32_t, std::shared_ptr<PlanetData>>& UserData::GetPlanetDataDic(int32_t mode) {
    return mode == 0 ? _planetDic : _planetStageDic;
}

std::shared_ptr<GridData> UserData::GetGridInfo(Point pos) {
    return GetGridInfo(pos, GameController::_gameMode);
}

std::shared_ptr<GridData> UserData::GetGridInfo(Point pos, int32_t mode) {
    auto& cells = GetGridDataDic(mode);
    auto& cell = cells[pos];
    if (!cell) cell = std::make_shared<GridData>(pos, GridData::kOffMapIndex);
    return cell;
}

std::shared_ptr<PlanetData> UserData::GetPlanetData(int32_t id) {
    return GetPlanetData(id, GameController::_gameMode);
}

std::shared_ptr<PlanetData> UserData::GetPlanetData(int32_t id, int32_t mode) {
    auto& planets = GetPlanetDataDic(mode);
    auto it = planets.find(id);
    return it == planets.end() ? nullptr : it->second;
}

std::shared_ptr<SpaceUnitData> UserData::GetSpaceShipData(int32_t shipID) {
    return GetSpaceShipData(shipID, GameController::_gameMode);
}

std::shared_ptr<SpaceUnitData> UserData::GetSpaceShipData(int32_t shipID, int32_t mode) {
    auto& units = GetSpaceUnitDataDic(mode);
    auto it = units.find(shipID);
    return it == units.end() ? nullptr : it->second;
}

std::shared_ptr<UserState> UserData::Team(int32_t teamID, int32_t mode) const {
    auto game = GetPlayData(mode);
    if (!game || teamID < 0 || teamID >= int32_t(game->_player.size())) return nullptr;
    return game->_player[size_t(teamID)];
}

bool UserData::IsLearned(TechType tech, int32_t teamID) {
    return IsLearned(tech, teamID, GameController::_gameMode);
}

bool UserData::IsLearned(TechType tech, int32_t teamID, int32_t mode) {
    if (tech == TechType::None) return true;
    auto side = Team(teamID, mode);
    return side && side->IsLearned(tech);
}

bool UserData::CanProduceUnit(int32_t teamID, int32_t mode) {
    auto side = Team(teamID, mode);
    return side && side->GetUnitCount() < side->_maxUnit.Value();
}

int32_t UserData::GetEquippedEnemyShip(ShipType type, int32_t teamID, int32_t mode) {
    if (teamID == 0) return 1;
    auto side = Team(teamID, mode);
    if (!side) return 1;
    auto it = side->_equipUnit.find(type);
    return it == side->_equipUnit.end() ? 1 : it->second;
}

std::shared_ptr<UnitData> UserData::GetEquipment(ShipType type) {
    auto& snapshot = GameController::_gameMode == 0 ? _equipmentStroy : _equipmentStage;
    auto it = snapshot.find(type);
    return it == snapshot.end() ? nullptr : it->second;
}

}  // namespace QXPackage::Vorlane
