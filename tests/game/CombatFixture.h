// A small battlefield for the unit, combat and opponent rules: the game world
// of GameFixture with a square map, the effect, building and marker pools, the
// battle record, and helpers that put units and flagships on cells with
// hand-set stats. State-machine events are counted from the log, since the
// scene has no state machine to receive them.
#pragma once

#include <string>

#include "GameFixture.h"
#include "engine/core/Log.h"
#include "engine/physics/SphereCollider.h"
#include "framework/UpdatableManager.h"
#include "game/data/GameState.h"
#include "game/data/SpaceUnitData.h"
#include "game/units/GridMover.h"
#include "game/units/UnitCollider.h"
#include "game/world/BuildOrderManager.h"
#include "game/world/BuildingPoolManager.h"
#include "game/world/CheckHexaGrid.h"
#include "game/world/PtcPoolManager.h"
#include "game/world/WayPoolManager.h"

namespace gametest {

class CombatFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        QXPackage::UpdatableManager::isQuit = false;
        GameController::_myWarden.clear();
        GameController::_enemyWarden.clear();
        GameController::_continue = false;
        auto simul = std::make_shared<GameSimulData>();
        simul->Init();
        world->_hexaGrid = engine::SceneObject::Create("HexaGrid")->AddComponent<CheckHexaGrid>();
        world->_hexMapSize = Point(6, 6);
        pool = engine::SceneObject::Create("ptc")->AddComponent<PtcPoolManager>();
        buildings = engine::SceneObject::Create("buildings")->AddComponent<BuildingPoolManager>();
        way = engine::SceneObject::Create("way")->AddComponent<WayPoolManager>();
        NewGame(opponents);
        Map(6);
        for (auto& [p, cell] : user->GetGridDataDic()) cell->_explorationType = 2;
        // Unit classes: move 3, range 2, one per weapon kind.
        Ship(ShipType::Fighter, 1, 100, 20, 20, {WeaponType::Pulse});
        Ship(ShipType::Cruiser, 1, 100, 20, 20, {WeaponType::Missile});
        Ship(ShipType::Patrol, 1, 100, 20, 20, {WeaponType::BeamInferno});
        Ship(ShipType::Patrol2, 1, 100, 20, 20, {WeaponType::BeamLowInferno});
        Ship(ShipType::Observer, 1, 100, 20, 20, {WeaponType::Beam});
        Ship(ShipType::Warden, 1, 300, 20, 20, {WeaponType::Pulse});
        Ship(ShipType::Fighter2, 1, 100, 20, 20, {WeaponType::MultipleMissile});
    }

    void TearDown() override {
        GameController::_myWarden.clear();
        GameController::_enemyWarden.clear();
        BuildOrderManager::Clear();
        GameFixture::TearDown();
    }

    // A unit of that team on the cell, with full hit points.
    GridMover* Unit(ShipType type, int team, Point at, int hp = 100, int pow = 20, int def = 20) {
        int id = ++nextId;
        auto data = std::make_shared<SpaceUnitData>();
        data->_type = type;
        data->_no = 1;
        data->_teamID = team;
        data->_tempHP = data->_hp = hp;
        data->_tempPow = pow;
        data->_tempDef = def;
        data->_tempMove = 3;
        data->_powBonus = data->_defBonus = 1;
        data->_saleRate = 1;
        data->_saveID = id;
        user->_unitGridDic[id] = data;
        auto* obj = engine::SceneObject::Create("unit" + std::to_string(id));
        auto* mover = obj->AddComponent<GridMover>();
        mover->_speed = 8;
        auto* hit = engine::SceneObject::Create("collider", obj->transform());
        hit->AddComponent<engine::SphereCollider>()->radius = 0.5f;
        hit->AddComponent<UnitCollider>()->unit = mover;
        mover->_collider = hit->GetComponent<UnitCollider>();
        mover->SettingShip(team, id, type == ShipType::Warden, at);
        if (type == ShipType::Warden)
            controller->AddWarden(mover);
        else
            user->GetPlayData()->AddSpaceUnit(mover, team);
        return mover;
    }

    GridMover* Warden(int team, Point at, int hp = 300) { return Unit(ShipType::Warden, team, at, hp); }

    // How often an event reached the (absent) state machine.
    int Events(const std::string& name) const {
        int n = 0;
        std::string needle = "receive '" + name + "'";
        for (const auto& line : h.log.Lines())
            if (line.text.find(needle) != std::string::npos) ++n;
        return n;
    }

    int Hp(GridMover* m) { return m->GetShipInfo()->_hp; }

    // Steps frames until the condition holds or the seconds run out.
    template <class P>
    bool StepUntil(P done, float seconds = 20) {
        for (int i = 0; i < int(seconds * 60) && !done(); ++i) h.Step(1);
        return done();
    }

    int opponents = 1;
    int nextId = 0;
    PtcPoolManager* pool = nullptr;
    BuildingPoolManager* buildings = nullptr;
    WayPoolManager* way = nullptr;
};

}  // namespace gametest
