// The world builder's new ships: the cell next to a planet, the saved record,
// the unit object from its pool with its team's design, its marker, its team,
// the player's fog reveal and the combat score.
#include <fmt/format.h>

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
#include "game/units/CombineMesh.h"
#include "game/units/GridMover.h"
#include "game/units/Outline.h"
#include "game/units/ShipOutfit.h"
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

namespace {

// The design step shared by both overloads: the opponent's table design or the
// player's own design (its cosmetic parts first, so that they are merged in),
// the merge under the design's cache key, and the outline's set-up on the
// merged mesh. An opponent's model and a player's model without a design show
// no parts: a pooled model may still hold the parts of the design it showed last.
void ApplyShipDesign(engine::SceneObject* clone, ShipType type, int32_t teamID, const int32_t* no) {
    if (!clone) return;
    auto user = UserData::Instance;
    auto* combine = clone->GetComponentInChildren<CombineMesh>();
    auto* outfit = clone->GetComponentInChildren<ShipOutfit>();
    if (teamID != 0) {
        int32_t design = no     ? *no
                         : user ? user->GetEquippedEnemyShip(type, teamID, GameController::_gameMode)
                                : 0;
        if (outfit) outfit->InitCustomizeData(nullptr);
        if (combine) combine->Combine(fmt::format("ship_{}_{}", EnumText(type), design));
    } else {
        std::shared_ptr<UnitData> design;
        if (user) design = no ? user->GetSpaceship(type, *no) : user->GetEquipment(type);
        if (!design)
            engine::Log::Warningf(
                "UpdateShipDesign: the player has no design of {} for this game; the plain model is shown",
                EnumText(type));
        if (outfit) outfit->InitCustomizeData(design ? design->_partList : nullptr);
        if (combine) {
            const bool custom = design && design->_partList && !design->_partList->_parts.empty();
            combine->Combine(custom   ? fmt::format("{}_{}", 0, design->_shipID)
                             : design ? design->_shipID
                                      : "");
        }
    }
    if (auto* outline = clone->GetComponentInChildren<Outline>()) outline->InitOutline();
}

}  // namespace

void MakeWorldHexa::UpdateShipDesign(engine::SceneObject* clone, ShipType type, int32_t teamID) {
    ApplyShipDesign(clone, type, teamID, nullptr);
}

void MakeWorldHexa::UpdateShipDesign(engine::SceneObject* clone, ShipType type, int32_t no, int32_t teamID) {
    ApplyShipDesign(clone, type, teamID, &no);
}

}  // namespace QXPackage::Vorlane
