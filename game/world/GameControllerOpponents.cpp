// The opponents' slots: the build slot works through the first build order
// (each step once; a failed required step ends the build work), and the move
// slot lets the side's units act one by one (exploration first, then by task,
// the flagship last), each until its action has ended or 7 s of game time have
// passed. Both slots always end with exactly one "NEXT".
#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/data/BuildingModel.h"
#include "game/data/EnumText.h"
#include "game/data/GameState.h"
#include "game/data/GridData.h"
#include "game/data/PlanetData.h"
#include "game/data/PrefGame.h"
#include "game/data/ShipModel.h"
#include "game/data/SpaceUnitData.h"
#include "game/data/Tech.h"
#include "game/data/UserData.h"
#include "game/world/BuildOrderManager.h"
#include "game/world/BuildingPoolManager.h"
#include "game/world/GameController.h"
#include "game/world/MakeWorldHexa.h"

namespace QXPackage::Vorlane {

namespace {

// Runs a computer side's turn as two coroutines, one for building and one for moving, both working
// for the side in _turnOrder. A ship or building step goes from CommandBuild down to
// BuildShipAndEncounter or BuildSpaceStructure, which check for room, buy a missing tech, then pay
// and place; the bool result travels back up and decides whether the order continues. The move
// slot copies and sorts the unit list and awaits TriggerShipMove for one unit after another.
// isEnemysMove keeps a second move slot out, and an ended game cuts the slot short.
std::shared_ptr<UserState> SideOf(int32_t teamID) {
    auto user = UserData::Instance;
    auto game = user ? user->GetPlayData() : nullptr;
    return game ? game->GetTeam(teamID) : nullptr;
}

// A missing side counts as holding nothing. This only compares the stock with the step's
// threshold; nothing is spent here, the real price is taken by the Buy calls later.
bool Holds(const std::shared_ptr<UserState>& side, int32_t star, int32_t gas) {
    return side && side->_star.Value() >= star && side->_gas.Value() >= gas;
}

}  // namespace

// ---- build slot --------------------------------------------------------------

void GameController::AIBuilding() {
    auto* c = Instance();
    if (!c) return;
    // Without a living flagship the side does no build work, and the slot sends NEXT_ORDER in
    // place of the routine's NEXT.
    GridMover* w = c->GetEnemyWarden(c->_turnOrder);
    if (w) engine::Log::Infof("===================== AIBuilding : {}", w->_isAlive);
    if (w && w->_isAlive)
        c->AI_Building();
    else
        SendEvent("NEXT_ORDER");
}

void GameController::AI_Building() {
    AllUnitInit(_turnOrder);
    AllPlanetInit(_turnOrder);
    StartRoutine(DoMakeBuilding());
}

engine::Routine GameController::DoMakeBuilding() {
    // No step runs in the frame that started the slot, so even an empty order sends its NEXT one
    // frame later at the earliest.
    co_await engine::NextFrame();
    try {
        engine::Log::Infof("[{}]번팀 Building Time!", _turnOrder);
        auto manager = BuildOrderManager::Instance();
        const BuildOrder* order = manager ? manager->GetBuildAction() : nullptr;
        size_t count = order ? order->_orders.size() : 0;
        for (size_t i = 0; i < count; ++i) {
            BuildDetail step = order->_orders[i];
            engine::Log::Infof("-----명령 순서 [{}] : {}->{}", i, EnumText(step._category),
                               EnumText(step._command));
            bool ok = CommandBuild(step, _turnOrder);
            if (ok) {
                // A successful step gives up the frame, so a long order is spread over several
                // frames; a failed optional step falls through to the next one at once.
                co_await engine::NextFrame();
                continue;
            }
            if (step._isRequired) {
                engine::Log::Infof("더 이상 할 수 없다.!!{}", EnumText(step._command));
                break;
            }
        }
    } catch (const std::exception& e) {
        // An exception ends the order but not the slot: control goes on to the NEXT below, without
        // which the turn would get no event from here.
        engine::Log::Errorf("build slot: {}", e.what());
    }
    SendEvent("NEXT");
}

bool GameController::CommandBuild(const BuildDetail& order, int32_t teamID) {
    switch (order._category) {
        case ComCategory::TaskReq:
            return AcceptSkillRequest(teamID);
        case ComCategory::Ship:
            return ProduceSpaceship(order, teamID);
        case ComCategory::Building:
            return CommandConstruct(order, teamID);
        case ComCategory::Tech:
            return OrderSkillLearning(order, teamID);
        default:
            return false;
    }
}

// An open request on the side names a cell kind, and this turns it into a tech to buy. No side and
// no request both count as success, so the step does not hold up the order.
bool GameController::AcceptSkillRequest(int32_t teamID) {
    auto side = SideOf(teamID);
    if (!side || side->_learnTechOrder == GridType::None) return true;
    TechType tech;
    switch (side->_learnTechOrder) {
        case GridType::Ice:
            tech = TechType::Ice_a2;
            break;
        case GridType::Gas:
            tech = TechType::Gas_a2;
            break;
        case GridType::Asteroid:
            tech = TechType::Rock_a2;
            break;
        default:
            return false;
    }
    // The request is cleared only after the purchase went through, so a side short of means keeps
    // it for a later turn.
    if (!LearnSkillByOrder(tech, teamID)) return false;
    side->_learnTechOrder = GridType::None;
    return true;
}

// False covers both a failed purchase and a tech already learned, so true means it was bought just
// now.
bool GameController::LearnSkillByOrder(TechType tech, int32_t teamID) {
    auto user = UserData::Instance;
    if (!user || user->IsLearned(tech, teamID, _gameMode)) return false;
    return user->BuyTechAll(tech, teamID, _gameMode);
}

bool GameController::OrderSkillLearning(const BuildDetail& order, int32_t teamID) {
    if (!Holds(SideOf(teamID), order._star, order._gas)) return false;
    return AnalyzeAndOrderSkill(order, teamID);
}

bool GameController::AnalyzeAndOrderSkill(const BuildDetail& order, int32_t teamID) {
    switch (order._command) {
        case CommandType::T_R3:
            return LearnSkillByOrder(TechType::Rock_3, teamID);
        case CommandType::T_G3:
            return LearnSkillByOrder(TechType::Gas_3, teamID);
        case CommandType::T_I3:
            return LearnSkillByOrder(TechType::Ice_3, teamID);
        case CommandType::T_C3:
            return LearnSkillByOrder(TechType::Comet_3, teamID);
        case CommandType::T_S3:
            return LearnSkillByOrder(TechType::Star_3, teamID);
        default:
            return false;
    }
}

bool GameController::ProduceSpaceship(const BuildDetail& order, int32_t teamID) {
    if (Holds(SideOf(teamID), order._star, order._gas)) {
        ShipType type = FilterCommands(order._command, teamID);
        if (CreateSpaceShip(order, type, teamID)) return true;
    }
    engine::Log::Info("비용이 부족!");
    return false;
}

// Role commands such as Ship_R or Ship_RD are resolved by what the side has learned, the others
// name a fixed ship. Since the default is Observer, an unlisted command still yields a ship rather
// than a failure.
ShipType GameController::FilterCommands(CommandType command, int32_t teamID) {
    switch (command) {
        case CommandType::Ship_R:
        case CommandType::Ship_RA:
            return FindAvailableUnits(0, teamID);
        case CommandType::Ship_RD:
            return FindAvailableUnits(2, teamID);
        case CommandType::Ship_RS:
            return FindAvailableUnits(3, teamID);
        case CommandType::Ship_TK:
            return ShipType::WardenKiller;
        case CommandType::Ship_CS1:
            return ShipType::Cruiser;
        case CommandType::Ship_CS2:
            return ShipType::Cruiser2;
        case CommandType::Ship_FT1:
            return ShipType::Fighter;
        case CommandType::Ship_FT2:
            return ShipType::Fighter2;
        case CommandType::Ship_PT1:
            return ShipType::Patrol;
        case CommandType::Ship_PT2:
            return ShipType::Patrol2;
        default:  // Ship_RE, Ship_OB and any command outside the ship table
            return ShipType::Observer;
    }
}

// Tests are ordered so that the first match wins: for type 0, Star_3 gives WardenKiller even if
// Comet_b2 is learned too. Without user data nothing counts as learned, and types 0 to 3 fall back
// to their basic ship.
ShipType GameController::FindAvailableUnits(int32_t type, int32_t teamID) {
    auto user = UserData::Instance;
    auto learned = [&](TechType t) { return user && user->IsLearned(t, teamID, _gameMode); };
    switch (type) {
        case 0:
        case 1:
            if (learned(TechType::Star_3)) return ShipType::WardenKiller;
            if (learned(TechType::Comet_b2)) return ShipType::Fighter2;
            return ShipType::Fighter;
        case 2:
            return learned(TechType::Gas_b2) ? ShipType::Cruiser2 : ShipType::Cruiser;
        case 3:
            return learned(TechType::Ice_b2) ? ShipType::Patrol2 : ShipType::Patrol;
        default:
            return ShipType::None;
    }
}

bool GameController::CreateSpaceShip(const BuildDetail& order, ShipType shipType, int32_t teamID) {
    GridMover* w = GetEnemyWarden(teamID);
    auto side = SideOf(teamID);
    if (!w || !side) return false;
    int32_t count = 0;
    for (auto& u : side->_unitList)
        if (auto d = u ? u->GetShipInfo() : nullptr; d && d->_type == shipType) ++count;
    // The amount is read in three ways. A new order of 2 builds 2 whatever exists; otherwise 2 is
    // a target, so with 1 such ship only 1 is added; and 0 means one fewer than the owned planets,
    // so 5 planets and 1 ship give 5 - 1 - 1 = 3. A surplus is clamped to 0.
    int32_t n;
    if (order._isNew)
        n = order._amount;
    else if (order._amount != 0)
        n = std::max(0, order._amount - count);
    else
        n = std::max(0, int32_t(side->_ownedPlanets.size()) - 1 - count);
    engine::Log::Infof("만들기 개수({}) : {}", EnumText(shipType), n);
    // With n at 0 the loop is skipped and the step still succeeds. A failure midway returns false,
    // but ships already built stay.
    for (int32_t i = 0; i < n; ++i)
        if (!BuildShipAndEncounter(w->_currentGrid, shipType, teamID)) return false;
    TechType follow = TechType::None;
    switch (shipType) {
        case ShipType::Patrol:
            follow = TechType::Ice_b2;
            break;
        case ShipType::Cruiser:
            follow = TechType::Gas_b2;
            break;
        case ShipType::Fighter:
            follow = TechType::Comet_b2;
            break;
        case ShipType::Fighter2:
            follow = TechType::Star_3;
            break;
        default:
            break;
    }
    // The follow-up tech is an extra: whether or not it can be bought, the step counts as done. It
    // is tried even when no new ship was needed.
    if (follow != TechType::None)
        if (auto user = UserData::Instance) user->BuyTechAll(follow, teamID, _gameMode);
    return true;
}

// Refuses team 0, the player's side, so this path serves opponents only. A tech bought on the way
// stays bought even if the ship itself then cannot be paid for.
bool GameController::BuildShipAndEncounter(Point grid, ShipType shipType, int32_t teamID) {
    if (teamID == 0) return false;
    auto user = UserData::Instance;
    auto* world = MakeWorldHexa::Instance();
    auto row = ShipModel::GetShip(shipType, 1);
    if (!user || !world || !row) return false;
    // Room for the ship is checked before anything is bought or paid.
    if (!world->CheckPointHasShipBuildSpace(grid, teamID)) return false;
    bool tech = row->_techType == TechType::None || user->IsLearned(row->_techType, teamID, _gameMode) ||
                user->BuyTechAll(row->_techType, teamID, _gameMode);
    if (!tech || !user->BuyShipInGame(shipType, teamID, _gameMode)) return false;
    return world->MakeUnit(shipType, grid, teamID);
}

bool GameController::CommandConstruct(const BuildDetail& order, int32_t teamID) {
    if (!Holds(SideOf(teamID), order._star, order._gas)) return false;
    return ChooseAndConstruct(order, teamID);
}

bool GameController::ChooseAndConstruct(const BuildDetail& order, int32_t teamID) {
    switch (order._command) {
        case CommandType::B_R1:
            return CreateBuilding1(teamID);
        case CommandType::B_StarLink:
            return CreateBuildingStarLink(teamID);
        case CommandType::B_R2:
            return CreateBuilding2(teamID);
        case CommandType::B_R3:
            return CreateBuilding3(teamID);
        case CommandType::B_RN:
            return CreateBuildingNormal(teamID);
        default:
            return false;
    }
}

namespace {

// Walks the side's planets and their territory; the first cell on which `place`
// succeeds ends the walk. Logs the builder's line and raises the economy score.
template <class Place>
bool PlaceOnTerritory(GameController& c, int32_t teamID, const char* logLine, Place place) {
    auto side = SideOf(teamID);
    if (!side) return false;
    // Works on a copy, because placing a building runs code that might change the side's planet
    // list while the loop walks it.
    auto planets = side->_ownedPlanets;
    for (auto& planet : planets) {
        if (!planet) continue;
        for (const Point& p : planet->_orbitalRegion) {
            auto cell = GameController::GetGridInfo(p);
            BuildingType built = BuildingType::None;
            if (!place(*cell, built)) continue;
            engine::Log::Info(fmt::format(fmt::runtime(logLine), EnumText(built)));
            auto row = BuildingModel::GetBuilding(built);
            float rate = row ? row->GetScoreRate() : 0.0f;
            int64_t eco = PrefGame::Instance() ? PrefGame::Instance()->_ecoBuilding : 0;
            // The score is cut to a whole number: a rate of 1.5 and a base of 5 give 7.5, raised
            // as 7. A missing building row or PrefGame makes it 0, and the event still goes out.
            c._onScoreChange.Raise(PlayerScores(teamID, ScoreType::Econmy, p, int64_t(rate * float(eco))));
            return true;
        }
    }
    return false;
}

}  // namespace

bool GameController::CreateBuilding1(int32_t teamID) {
    return PlaceOnTerritory(*this, teamID, "1차 건설 : {}", [&](GridData& cell, BuildingType& built) {
        GridType kind;
        if (cell._buildingType != BuildingType::None || !cell.CheckInHouse1(kind)) return false;
        return BuildInHouse1(kind, cell._grid, built);
    });
}

bool GameController::CreateBuilding2(int32_t teamID) {
    return PlaceOnTerritory(*this, teamID, "2차 건설 : {}", [&](GridData& cell, BuildingType& built) {
        BuildingType kind;
        if (cell._buildingType != BuildingType::None || !cell.CheckInHouse2(kind)) return false;
        return BuildInHouse2(kind, cell._grid, built);
    });
}

// Unlike the first two tiers, this one does not ask for a cell without a building; the choice of
// cell is left to CheckInHouse3.
bool GameController::CreateBuilding3(int32_t teamID) {
    return PlaceOnTerritory(*this, teamID, "3차 건설 : {}", [&](GridData& cell, BuildingType& built) {
        BuildingType kind;
        if (!cell.CheckInHouse3(kind)) return false;
        return BuildInHouse3(kind, cell._grid, built);
    });
}

bool GameController::CreateBuildingNormal(int32_t teamID) {
    return PlaceOnTerritory(*this, teamID, "일반 건설 : {}", [&](GridData& cell, BuildingType& built) {
        if (cell._buildingType != BuildingType::None || cell._type != GridType::None) return false;
        return NormalBuildInHouse(cell._grid, built);
    });
}

// Adds at most one star link per call. A planet that already lists one counts as served, and true
// without building means all are served: 3 of 3 passes, 2 of 3 with no place for the last returns
// false. A missing side or one without planets passes too.
bool GameController::CreateBuildingStarLink(int32_t teamID) {
    auto side = SideOf(teamID);
    if (!side || side->_ownedPlanets.empty()) return true;
    size_t served = 0;
    auto planets = side->_ownedPlanets;
    for (auto& planet : planets) {
        if (!planet) continue;
        auto& once = planet->_onlyOneBuildList;
        if (std::find(once.begin(), once.end(), BuildingType::StarLink) != once.end()) {
            ++served;
            continue;
        }
        for (const Point& p : planet->_orbitalRegion) {
            auto cell = GetGridInfo(p);
            if (cell->_type != GridType::None || cell->_buildingType != BuildingType::None) continue;
            if (!BuildSpaceStructure(BuildingType::StarLink, p, teamID)) continue;
            engine::Log::Infof("일반 건설 : {}", EnumText(BuildingType::StarLink));
            auto row = BuildingModel::GetBuilding(BuildingType::StarLink);
            float rate = row ? row->GetScoreRate() : 0.0f;
            int64_t eco = PrefGame::Instance() ? PrefGame::Instance()->_ecoBuilding : 0;
            _onScoreChange.Raise(PlayerScores(teamID, ScoreType::Econmy, p, int64_t(rate * float(eco))));
            return true;
        }
    }
    return served == planets.size();
}

namespace {

// The first-tier building for a cell kind.
BuildingType HarvesterFor(GridType type) {
    switch (type) {
        case GridType::Asteroid:
            return BuildingType::MeteorOutpos;
        case GridType::Gas:
        case GridType::PlanetGas:
            return BuildingType::GasExtractor;
        case GridType::Comet:
        case GridType::PlenetRing:
            return BuildingType::CometStation;
        case GridType::Ice:
            return BuildingType::IceHarvester;
        case GridType::Star:
            return BuildingType::SolarCollector;
        default:
            return BuildingType::None;
    }
}

// The upgrade of a first-tier building.
BuildingType SecondTierOf(BuildingType type) {
    switch (type) {
        case BuildingType::MeteorOutpos:
            return BuildingType::MeteorFortress;
        case BuildingType::GasExtractor:
            return BuildingType::GasRefinery;
        case BuildingType::IceHarvester:
            return BuildingType::CryoFacility;
        case BuildingType::CometStation:
            return BuildingType::CometObservatory;
        case BuildingType::SolarCollector:
            return BuildingType::StellarHub;
        default:
            return BuildingType::None;
    }
}

// The upgrade of a second-tier building.
BuildingType ThirdTierOf(BuildingType type) {
    switch (type) {
        case BuildingType::StellarHub:
            return BuildingType::StellarHub2;
        case BuildingType::CometObservatory:
            return BuildingType::CometObservatory2;
        default:
            return BuildingType::None;
    }
}

}  // namespace

// bType carries the wanted type in and the built type out, and is set back to None on failure. The
// building is charged to _turnOrder, so the teamID given to the callers has to be the side whose
// turn it is, as it is when DoMakeBuilding starts them.
bool GameController::TryBuildInHouse(Point grid, BuildingType& bType) {
    if (bType != BuildingType::None && BuildSpaceStructure(bType, grid, _turnOrder)) return true;
    bType = BuildingType::None;
    return false;
}

bool GameController::BuildInHouse1(GridType type, Point grid, BuildingType& bType) {
    bType = HarvesterFor(type);
    return TryBuildInHouse(grid, bType);
}

bool GameController::BuildInHouse2(BuildingType type, Point grid, BuildingType& bType) {
    bType = SecondTierOf(type);
    return TryBuildInHouse(grid, bType);
}

bool GameController::BuildInHouse3(BuildingType type, Point grid, BuildingType& bType) {
    bType = ThirdTierOf(type);
    return TryBuildInHouse(grid, bType);
}

// Picks the first type the planet does not list yet, from LunarColony2 to ExoStation: with
// LunarColony2 listed, LunarColony is next. Only that one type is tried on this cell, so a failed
// purchase does not fall back to another. With all four listed it builds nothing.
bool GameController::NormalBuildInHouse(Point grid, BuildingType& bType) {
    bType = BuildingType::None;
    auto user = UserData::Instance;
    auto planet = user ? user->GetPlanetData(GetGridInfo(grid)->_planetID) : nullptr;
    if (!planet) return false;
    auto& once = planet->_onlyOneBuildList;
    auto absent = [&](BuildingType t) { return std::find(once.begin(), once.end(), t) == once.end(); };
    for (BuildingType t : {BuildingType::LunarColony2, BuildingType::LunarColony, BuildingType::CosmicShelter,
                           BuildingType::ExoStation})
        if (absent(t)) {
            bType = t;
            break;
        }
    if (bType == BuildingType::None) return false;
    if (BuildSpaceStructure(bType, grid, _turnOrder)) return true;
    bType = BuildingType::None;
    return false;
}

bool GameController::BuildSpaceStructure(BuildingType buildingType, Point grid, int32_t teamID) {
    auto user = UserData::Instance;
    auto row = BuildingModel::GetBuilding(buildingType);
    auto* pool = BuildingPoolManager::Instance();
    if (!user || !row) return false;
    // The cell and its planet are checked before anything is bought or paid:
    // a building that cannot be placed costs nothing.
    if (!pool || !pool->CanPlace(buildingType, grid)) return false;
    // A missing tech is bought on the way. It stays with the side even if the building below then
    // turns out too expensive.
    if (row->_techType != TechType::None && !user->IsLearned(row->_techType, teamID, _gameMode)) {
        if (!user->BuyTechAll(row->_techType, teamID, _gameMode)) return false;
        engine::Log::Infof("연구 배움 : {}", EnumText(row->_techType));
    }
    if (!user->BuyBuilding(buildingType, teamID, _gameMode)) return false;
    engine::Log::Infof("건설 : {}", EnumText(buildingType));
    pool->CreateBuilding(buildingType, grid);
    return true;
}

// ---- move slot ---------------------------------------------------------------

void GameController::AIMoveUnit() {
    if (auto* c = Instance()) c->AI_MoveUnit();
}

void GameController::AI_MoveUnit() {
    // A request during a running move slot is dropped; a second routine would move the same units
    // and send another NEXT.
    if (isEnemysMove) return;
    StartRoutine(DoMoveShip());
}

engine::Routine GameController::DoMoveShip() {
    isEnemysMove = true;
    co_await engine::NextFrame();
    // A copy, so the sort leaves the side's own order alone, and units added or removed during the
    // slot do not disturb the loop.
    std::vector<engine::Ref<GridMover>> units;
    if (auto side = SideOf(_turnOrder)) units = side->_unitList;
    // The pair puts exploration first with a leading 0 and sorts the rest by the number of their
    // task: (1, 2) runs before (1, 3). Units without ship info get the task None, and the stable
    // sort keeps the list order among equals.
    auto key = [](const engine::Ref<GridMover>& u) {
        auto d = u ? u->GetShipInfo() : nullptr;
        ShipActionType a = d ? d->ShipAction() : ShipActionType::None;
        return std::pair<int, int>(a == ShipActionType::Exploration ? 0 : 1, int(a));
    };
    std::stable_sort(units.begin(), units.end(), [&](auto& a, auto& b) { return key(a) < key(b); });
    engine::Log::Infof("=========================DoMoveShip[{}]===================================",
                       units.size());
    bool ended = false;
    for (size_t i = 0; i < units.size(); ++i) {
        GridMover* u = units[i].get();
        auto d = u ? u->GetShipInfo() : nullptr;
        engine::Log::Infof("---------------> 유닛 시작[{}] : [{}]({})", i, d ? EnumText(d->_type) : "",
                           d ? d->_saveID : 0);
        co_await TriggerShipMove(units[i], int32_t(i));
        // Tested after each unit, because a flagship falling during its action can decide the game
        // through RemoveWarden; the remaining units then stay put.
        if (GameState::_endGame) {
            engine::Log::Infof("[{}]코루틴 종료!!!![{}]", i, ActiveStateName());
            ended = true;
            break;
        }
    }
    if (!ended) {
        // Moves only the side's first flagship that can still act. Leaving the loop right after
        // the wait matters, since RemoveWarden may have shrunk _enemyWarden meanwhile and the
        // index would no longer fit.
        for (size_t i = 0; i < _enemyWarden.size(); ++i) {
            GridMover* w = _enemyWarden[i].get();
            if (!w || w->_teamID != _turnOrder || !w->IsActionable()) continue;
            engine::Log::Infof("---------------> 워든 가동!!  [{}]", _turnOrder);
            co_await TriggerShipMove(_enemyWarden[i], int32_t(i));
            break;
        }
    }
    // Released before NEXT, so a move slot started in response is not turned away by AI_MoveUnit.
    isEnemysMove = false;
    SendEvent("NEXT");
}

// Waits until one unit is done. The ref is taken by value so the coroutine keeps its own across
// the waits, and type and id are copied up front so the logs still work when the unit is gone.
engine::Routine GameController::TriggerShipMove(engine::Ref<GridMover> ship, int32_t index) {
    GridMover* u = ship.get();
    auto d = u ? u->GetShipInfo() : nullptr;
    std::string type = d ? EnumText(d->_type) : "";
    int32_t id = d ? d->_saveID : 0;
    if (!u || !u->IsActionable()) {
        engine::Log::Infof("-----------------------유닛 이동 못함![{}] - [{}]({})", index, type, id);
        co_return;
    }
    try {
        u->MovePositon();
    } catch (const std::exception& e) {
        engine::Log::Errorf("opponent unit: {}", e.what());
    }
    // Asked again through ship, not u, as the unit may be gone after its own move.
    if (ship) ship->_aiMoveTime = engine::Time::time();
    float started = engine::Time::time();
    co_await engine::NextFrame();
    while (true) {
        if (!ship || !ship->IsActionable()) {
            engine::Log::Infof("행동 완료[{}] : [{}]({})", index, type, id);
            co_await engine::NextFrame();
            co_return;
        }
        // Keeps a unit that stays actionable from blocking the turn. With a start at 100.0 and the
        // limit of 7 s, the first frame after 107.0 ends the wait.
        if (engine::Time::time() - started > kUnitTimeout) {
            engine::Log::Infof("시간으로 행동 완료[{}] : [{}]({})", index, type, id);
            co_await engine::NextFrame();
            co_return;
        }
        co_await engine::NextFrame();
    }
}

}  // namespace QXPackage::Vorlane
