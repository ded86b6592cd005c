// A hex world for the map tests: the game fixture's tables and records, plus a
// grid, a floor mesh covering a 13 x 13 square, the pools, and helpers for
// square maps, units standing on cells and layouts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/GameCoreState.h"
#include "game/data/HexaMapModel.h"
#include "game/data/UnitData.h"
#include "game/world/AreaPoolManager.h"
#include "game/world/BuildingPoolManager.h"
#include "game/world/CheckHexaGrid.h"
#include "game/world/HexaGridProceduralMesh.h"
#include "game/world/PlanetPoolManager.h"
#include "game/world/PtcPoolManager.h"
#include "game/world/UnitPoolManager.h"
#include "game/world/WayPoolManager.h"
#include "tests/game/GameFixture.h"

namespace gametest {

struct CoreStateAccess : GameCoreState {
    static void Use(std::shared_ptr<GameCoreState> p) { SetInstance(std::move(p)); }
};

// Planet table rows of every planet and feature type (numbers 0 and 1), ship
// rows of designs 0 and 1 of every ship type with design 1 owned in the hangar,
// and a progress owner whose saves are blocked (the tests write no files).
template <class MakeShip>
void WorldRows(UserData& user, MakeShip makeShip) {
    for (ShipType t :
         {ShipType::Observer, ShipType::Warden, ShipType::Fighter, ShipType::Fighter2, ShipType::Patrol,
          ShipType::Patrol2, ShipType::Cruiser, ShipType::Cruiser2, ShipType::WardenKiller})
        for (int no : {0, 1}) {
            auto row = makeShip(t, no);
            row->_fov = 2;
            if (no != 1) continue;
            auto design = std::make_shared<UnitData>();
            design->_type = t;
            design->_no = 1;
            design->_shipID = row->id;
            user._spaceUnitAll[row->id] = design;
        }
    auto core = std::make_shared<GameCoreState>();
    core->_userData = UserData::Instance;
    core->_blockSaveUserData = true;
    CoreStateAccess::Use(core);
    for (GridType t : {GridType::Planet, GridType::PlanetWarden, GridType::PlanetGas, GridType::PlenetRing,
                       GridType::Star, GridType::BlackHole, GridType::Asteroid, GridType::Gas, GridType::Ice,
                       GridType::Comet, GridType::AlienRuins})
        for (int no : {0, 1}) {
            auto row = std::make_shared<PlanetModel>();
            row->_type = t;
            row->_no = no;
            row->id = PlanetModel::MakeId(t, no);
            Register(row);
        }
}

class WorldFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        WorldRows(*user, [this](ShipType t, int no) { return Ship(t, no, 40, 5, 2); });
        grid = engine::SceneObject::Create("HexaGrid")->AddComponent<CheckHexaGrid>();
        auto* floor = engine::SceneObject::Create("Floor");
        mesh = floor->AddComponent<HexaGridProceduralMesh>();
        mesh->_gridWidthCount = 13;
        mesh->_startPoint = Point(-6, 6);
        mesh->_grid.assign(13 * 13, 0);
        mesh->Init();
        world->_hexaGrid = grid;
        world->_hexaMesh = mesh;
        world->_delayBetweenSpawns = 0;
        auto* pools = engine::SceneObject::Create("Pools");
        units = pools->AddComponent<UnitPoolManager>();
        planets = pools->AddComponent<PlanetPoolManager>();
        buildings = pools->AddComponent<BuildingPoolManager>();
        ptc = pools->AddComponent<PtcPoolManager>();
        way = pools->AddComponent<WayPoolManager>();
        areas = pools->AddComponent<AreaPoolManager>();
        units->InitPool();
        planets->InitPool();
        buildings->InitPool();
        ptc->InitPool();
    }

    void TearDown() override {
        CoreStateAccess::Use(nullptr);
        GameFixture::TearDown();
    }

    // A square map of that half extent, stored as the builder stores it.
    void SquareMap(int half) {
        world->_hexMapSize = Point(half, half);
        for (int x = -half; x <= half; ++x)
            for (int y = -half; y <= half; ++y) {
                auto cell = std::make_shared<GridData>(Point(x, y), mesh->GetIndexFromPoint(Point(x, y)));
                user->GetGridDataDic()[Point(x, y)] = cell;
            }
    }

    // A unit of that team standing on the cell, with a saved record.
    GridMover* UnitAt(Point p, int team, ShipType type = ShipType::Observer) {
        auto info = std::make_shared<SpaceUnitData>();
        info->_type = type;
        info->_teamID = team;
        info->_saveID = ++_nextShip;
        user->GetSpaceUnitDataDic(0)[info->_saveID] = info;
        auto* mover = engine::SceneObject::Create("Unit")->AddComponent<GridMover>();
        mover->Init(team, info->_saveID, p);
        return mover;
    }

    std::shared_ptr<HexaMapModel> Layout(const std::string& id, Point size, int maxTurn,
                                         std::vector<HexMapEntity> planetEntities,
                                         std::vector<HexMapEntity> env = {}, bool random = false) {
        auto row = std::make_shared<HexaMapModel>();
        row->id = id;
        row->_hexMapSize = size;
        row->_maxTurn = maxTurn;
        row->_randomSelection = random;
        row->_planetEntities = std::move(planetEntities);
        row->_envEntities = std::move(env);
        return Register(row);
    }

    // The tile code whose atlas square mesh cell k samples.
    int TileOf(int k) const {
        glm::vec2 uv = mesh->_sharedMesh->uv[size_t(k) * 6 + 5] - glm::vec2(0.0625f, 0.003125f);
        return int(std::lround(uv.y / 0.125f)) * 8 + int(std::lround(uv.x / 0.125f));
    }
    int TileAt(Point p) const { return TileOf(mesh->GetIndexFromPoint(p)); }

    CheckHexaGrid* grid = nullptr;
    HexaGridProceduralMesh* mesh = nullptr;
    UnitPoolManager* units = nullptr;
    PlanetPoolManager* planets = nullptr;
    BuildingPoolManager* buildings = nullptr;
    PtcPoolManager* ptc = nullptr;
    WayPoolManager* way = nullptr;
    AreaPoolManager* areas = nullptr;
    int _nextShip = 100;
};

}  // namespace gametest
