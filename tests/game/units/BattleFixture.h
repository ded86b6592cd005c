// The detailed battle scene on the combat fixture's map: the ship rows fly the
// generated battle templates (a carrier the hand-made carrier and its craft),
// the turn controller has its spawn points and two cameras, and helpers count
// the scene's objects.
#pragma once

#include <string>
#include <vector>

#include "../CombatFixture.h"
#include "game/data/ShipModel.h"
#include "game/units/Agent.h"
#include "game/units/Ship.h"
#include "game/units/ShipAI.h"
#include "game/units/ShipAgent.h"

namespace gametest {

// The battle-scene ship (GameFixture's Ship makes table rows).
using BattleShip = QXPackage::Vorlane::Ship;

class BattleFixture : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        Template(ShipType::Fighter, "Object/Battle/ship_Fighter_1");
        Template(ShipType::Cruiser, "Object/Battle/ship_Cruiser_1");
        Template(ShipType::Patrol, "Object/Battle/ship_Patrol_1");
        Template(ShipType::Observer, "Object/Battle/ship_Observer_1");
        Template(ShipType::Warden, "Object/Battle/ship_Warden_1");
        auto carrier = ShipModel::GetShip(ShipType::Fighter2, 1);
        carrier->_weaponType = {WeaponType::Pulse};
        carrier->_battleSecondaryTemplate = "Object/BattleFx/Carrier";
        carrier->_battleTemplate = "Object/BattleFx/Interceptor";
        for (int i = 0; i < 7; ++i) {
            controller->_playerSpawnList.push_back(
                Point3("atk" + std::to_string(i), {-12.0f + 4 * i, 0, -30}));
            controller->_enemySpawnList.push_back(Point3("def" + std::to_string(i), {-12.0f + 4 * i, 0, 30}));
        }
        controller->_playerWardenSpawn = Point3("atkWarden", {0, 0, -36});
        controller->_enemyWardenSpawn = Point3("defWarden", {0, 0, 36});
        mapCam = engine::SceneObject::Create("mapCam");
        battleCam = engine::SceneObject::Create("battleCam");
        battleCam->SetActive(false);
        controller->_camera = {mapCam, battleCam};
    }

    static void Template(ShipType type, const std::string& path) {
        ShipModel::GetShip(type, 1)->_battleTemplate = path;
    }

    engine::Transform* Point3(const std::string& name, glm::vec3 at) {
        auto* t = engine::SceneObject::Create(name)->transform();
        t->setPosition(at);
        return t;
    }

    // A deployed leader (its neighbours join its squad).
    GridMover* Leader(ShipType type, int team, Point at, int hp = 100) {
        GridMover* m = Unit(type, team, at, hp);
        m->GetShipInfo()->_isDeploy = true;
        return m;
    }

    template <class T>
    int Count() const {
        return int(engine::FindObjectsOfType<T>().size());
    }
    int Named(const std::string& name) const {
        int n = 0;
        for (auto* o : engine::FindObjectsOfType<engine::Transform>())
            if (o->sceneObject()->name() == name) ++n;
        return n;
    }

    engine::SceneObject* mapCam = nullptr;
    engine::SceneObject* battleCam = nullptr;
};

}  // namespace gametest
