// The world builder's new ships: the cell next to a planet, the saved record,
// the unit object from its pool with its team's design, its marker, its team,
// the player's fog reveal and the combat score.
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/Pref.h"
#include "game/data/EnumText.h"
#include "game/data/GridData.h"
#include "game/data/HexaPlayData.h"
#include "game/data/PlayerScores.h"
#include "game/data/PrefGame.h"
#include "game/data/SpaceUnitData.h"
#include "game/data/UnitData.h"
#include "game/data/UserData.h"
#include "game/screens/battle/TrailObjectPoolManager.h"
#include "game/units/GridMover.h"
#include "game/world/GameController.h"
#include "game/world/MakeWorldHexa.h"
#include "game/world/PtcPoolManager.h"
#include "game/world/UnitPoolManager.h"

namespace QXPackage::Vorlane {

bool MakeWorldHexa::FindShipCell(Point grid, int32_t teamID, Point& cell) const {
    for (const Point& n : SearchArea(grid)) {
        // Never onto a record outside the map.
        if (!IsOnMap(n)) continue;
        if (CheckRealMoveable(n, teamID)) {
            cell = n;
            return true;
        }
    }
    return false;
}

GridMover* MakeWorldHexa::CreateUnit(ShipType type, Point grid, int32_t teamID) {
    auto user = UserData::Instance;
    if (!user) return nullptr;
    int32_t mode = GameController::_gameMode;
    auto ship = user->CreateSpaceShipData(type, teamID, mode);
    auto* units = UnitPoolManager::Instance();
    glm::vec3 pos = GetPointFromMat(grid);
    engine::SceneObject* obj =
        units ? units->Spawn(ship->Template(), pos) : engine::SceneObject::Create("Unit");
    UpdateShipDesign(obj, type, teamID);
    auto* mover = obj->GetComponent<GridMover>();
    if (!mover) mover = obj->AddComponent<GridMover>();
    mover->Init(teamID, ship->_saveID, grid);
    if (auto* trails = TrailObjectPoolManager::Instance())
        mover->SetUIInfo(trails->MakeTrail(mover->transform()));
    if (auto game = user->GetPlayData(mode)) game->AddSpaceUnit(mover, teamID);
    mover->EndAction();
    if (teamID == 0) IlluminateArea(grid, ship->Fov(), false);
    // The cell shows or hides the unit's model with the fog (never the unit itself).
    if (mover->_model) user->GetGridInfo(grid)->AddObject(mover->_model.get(), false);
    auto tuning = Pref<PrefGame>::Instance();
    if (auto* controller = GameController::Instance())
        controller->_onScoreChange.Raise(
            PlayerScores(teamID, ScoreType::Combat, grid, tuning ? tuning->_combatUnit : 0));
    return mover;
}

bool MakeWorldHexa::MakeUnit(ShipType type, Point grid, int32_t teamID) {
    Point cell;
    if (!FindShipCell(grid, teamID, cell)) {
        engine::Log::Infof("자리 없어서 못 만듬 - {}", EnumText(type));
        return false;
    }
    CreateUnit(type, cell, teamID);
    if (auto* ptc = PtcPoolManager::Instance()) ptc->LevelUP(cell);
    engine::Log::Infof("{}({})우주선이 만들어짐! {}", EnumText(type), teamID, grid.ToString());
    return true;
}

bool MakeWorldHexa::MakeRandomUnit(Point grid, int32_t teamID) {
    Point cell;
    if (!FindShipCell(grid, teamID, cell)) return false;
    CreateUnit(RandomShipType(), cell, teamID);
    if (auto* ptc = PtcPoolManager::Instance()) ptc->LevelUP(cell);
    return true;
}

bool MakeWorldHexa::FirstMakeUnit(ShipType type, Point grid, int32_t teamID) {
    Point cell;
    if (!FindShipCell(grid, teamID, cell)) return false;
    if (auto* mover = CreateUnit(type, cell, teamID)) mover->ResetAction();
    return true;
}

ShipType MakeWorldHexa::RandomShipType() {
    switch (engine::Random::Shared().Range(0, 8)) {
        case 1:
            return ShipType::Cruiser;
        case 2:
            return ShipType::Cruiser2;
        case 3:
            return ShipType::Patrol;
        case 4:
            return ShipType::Patrol2;
        case 5:
            return ShipType::Fighter;
        case 6:
            return ShipType::Fighter2;
        case 7:
            return ShipType::WardenKiller;
        default:
            return ShipType::Observer;
    }
}

// The ship models' merged meshes, outlines and cosmetic parts come with the
// ship display; until then a design only decides the unit's record.
void MakeWorldHexa::UpdateShipDesign(engine::SceneObject* clone, ShipType type, int32_t teamID) {
    (void)clone, (void)type, (void)teamID;
}

void MakeWorldHexa::UpdateShipDesign(engine::SceneObject* clone, ShipType type, int32_t no, int32_t teamID) {
    (void)clone, (void)type, (void)no, (void)teamID;
}

}  // namespace QXPackage::Vorlane
