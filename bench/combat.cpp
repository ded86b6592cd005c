// Unit rules on a large map: one path search across it, and one opponent's
// whole decision pass (its build order and every unit's move decision, with
// the route search) without the animation that follows.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "game/data/GridData.h"
#include "game/data/HexaPlayData.h"
#include "game/data/ShipModel.h"
#include "game/data/SpaceUnitData.h"
#include "game/data/UserData.h"
#include "game/data/UserState.h"
#include "game/units/GridMover.h"
#include "game/world/BuildOrderManager.h"
#include "game/world/CheckHexaGrid.h"
#include "game/world/GameController.h"
#include "game/world/MakeWorldHexa.h"

namespace {

using namespace QXPackage::Vorlane;

// Times path searches and an opponent's decisions on a map built in code. Battlefield sets up the
// global state that the rules read: the current UserData, the world, the controller and the ship
// rows. Unit then adds movers to it, and its destructor clears that state again, so each benchmark
// starts from its own field. Only one Battlefield may exist at a time, because the constructor
// resets the runtime and replaces the shared instance.
constexpr int kHalf = 20;  // a 41 x 41 map, larger than any authored layout

struct Battlefield {
    std::shared_ptr<UserData> user;
    MakeWorldHexa* world = nullptr;
    GameController* controller = nullptr;
    int nextId = 0;

    Battlefield() {
        engine::Runtime::Reset();
        engine::Log::SetEnabled(false);
        user = std::make_shared<UserData>();
        UserData::Instance = user;
        GameController::_gameMode = 0;
        auto game = std::make_shared<HexaPlayData>("bench");
        game->_player.push_back(std::make_shared<UserState>(TeamType::None, 0));
        game->_player.push_back(std::make_shared<UserState>(TeamType::Nakar, 1));
        user->_playData = game;
        // Both ends are included, so this makes 41 * 41 = 1,681 cells with coordinates from -20 to
        // 20.
        for (int x = -kHalf; x <= kHalf; ++x)
            for (int y = -kHalf; y <= kHalf; ++y)
                user->GetGridDataDic()[Point(x, y)] = std::make_shared<GridData>(Point(x, y), 10);
        // A ragged wall across the middle with gaps near its ends.
        for (int y = -kHalf + 3; y <= kHalf - 3; ++y) user->GetGridInfo({0, y})->_type = GridType::BlackHole;
        world = engine::SceneObject::Create("world")->AddComponent<MakeWorldHexa>();
        world->_hexaGrid = engine::SceneObject::Create("grid")->AddComponent<CheckHexaGrid>();
        world->_hexMapSize = Point(kHalf, kHalf);
        controller = engine::SceneObject::Create("controller")->AddComponent<GameController>();
        GameController::_myWarden.clear();
        GameController::_enemyWarden.clear();
        // Only these two types get a row, each with number 1. Unit also sets number 1, so a
        // benchmark that places another type needs a row added here.
        for (ShipType t : {ShipType::Fighter, ShipType::Warden}) {
            auto row = std::make_shared<ShipModel>();
            row->_type = t;
            row->_no = 1;
            row->id = ShipModel::MakeId(t, 1);
            row->_hp = 100;
            row->_move = 3;
            row->_range = 2;
            row->_shipActionType = ShipActionType::Combat;
            row->Assign();
        }
    }

    // Creates the unit's data and its mover under one fresh id, starting at 1. The data goes into
    // _unitGridDic before SettingShip is called with that id. A Warden is then handed to the
    // controller and any other ship to the play data.
    GridMover* Unit(ShipType type, int team, Point at) {
        int id = ++nextId;
        auto data = std::make_shared<SpaceUnitData>();
        data->_type = type;
        data->_no = 1;
        data->_teamID = team;
        data->_tempHP = data->_hp = 100;
        data->_tempMove = 3;
        data->_powBonus = data->_defBonus = 1;
        data->_saveID = id;
        user->_unitGridDic[id] = data;
        auto* mover = engine::SceneObject::Create("unit")->AddComponent<GridMover>();
        mover->SettingShip(team, id, type == ShipType::Warden, at);
        if (type == ShipType::Warden)
            controller->AddWarden(mover);
        else
            user->GetPlayData()->AddSpaceUnit(mover, team);
        return mover;
    }

    ~Battlefield() {
        GameController::_myWarden.clear();
        GameController::_enemyWarden.clear();
        // Drops only the shared reference: the member user keeps the data alive until after the
        // runtime reset below.
        UserData::Instance.reset();
        engine::Runtime::Reset();
        engine::Log::SetEnabled(true);
    }
};

void BM_PathSearchAcrossTheLargestMap(benchmark::State& state) {
    Battlefield field;
    // Start and goal lie on opposite sides of the wall at x = 0, which covers y from -17 to 17, so
    // the straight way across is blocked by black hole cells.
    GridMover* mover = field.Unit(ShipType::Fighter, 1, {-6, 0});
    for (auto _ : state) {
        auto path = mover->FindPath({-6, 0}, {6, 1});
        benchmark::DoNotOptimize(path);
    }
}
BENCHMARK(BM_PathSearchAcrossTheLargestMap)->Unit(benchmark::kMicrosecond);

void BM_PathSearchOpenSpaceTwelveCells(benchmark::State& state) {
    Battlefield field;
    // Both ends lie left of the wall and on the same row, twelve columns apart, so the wall is not
    // between them.
    GridMover* mover = field.Unit(ShipType::Fighter, 1, {-18, -10});
    for (auto _ : state) {
        auto path = mover->FindPath({-18, -10}, {-6, -10});
        benchmark::DoNotOptimize(path);
    }
}
BENCHMARK(BM_PathSearchOpenSpaceTwelveCells)->Unit(benchmark::kMicrosecond);

void BM_OneOpponentsDecisionPass(benchmark::State& state) {
    Battlefield field;
    // One Warden for each side. Their movers are not kept in units, so the loop below moves the
    // ten fighters alone.
    field.Unit(ShipType::Warden, 0, {6, 0});
    field.Unit(ShipType::Warden, 1, {-8, 0});
    std::vector<GridMover*> units;
    // Two rows of five: i = 7 gives (-8, -2).
    for (int i = 0; i < 10; ++i)
        units.push_back(field.Unit(ShipType::Fighter, 1, {-10 + i % 5, -4 + 2 * (i / 5)}));
    auto orders = std::make_shared<BuildOrderManager>();
    // The empty build must be added first, since the loops below write into _aiBuilds[0].
    orders->_aiBuilds.push_back({});
    for (CommandType c : {CommandType::Ship_FT1, CommandType::Ship_CS1, CommandType::Ship_PT1})
        orders->_aiBuilds[0]._orders.emplace_back(ComCategory::Ship, c);
    for (CommandType c : {CommandType::B_R1, CommandType::B_R2, CommandType::B_RN})
        orders->_aiBuilds[0]._orders.emplace_back(ComCategory::Building, c);
    orders->Register();
    field.controller->_turnOrder = 1;
    for (auto _ : state) {
        // Gives the six steps in list order, the three ships before the three buildings, all for
        // team 1, which also has the turn.
        for (const BuildDetail& step : orders->_aiBuilds[0]._orders) field.controller->CommandBuild(step, 1);
        for (GridMover* u : units) {
            u->MovePositon();
            // Back on its cell and idle, as before the decision.
            u->_state = GridMover::kIdle;
            // Without putting the unit back and resetting its action, the next pass would start
            // from what this decision left behind and measure different work.
            u->SetGridData(field.user->GetGridInfo(u->_currentGrid));
            u->GetShipInfo()->ResetAction();
        }
    }
    // Undoes the Register above while orders is still alive, so the next benchmark does not meet
    // this build order.
    BuildOrderManager::Clear();
}
BENCHMARK(BM_OneOpponentsDecisionPass)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
