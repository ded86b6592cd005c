// The firing battle ship: missiles, pulse shots, laser volleys and, on a
// carrier, interceptor launches, each taking one cartridge of the run. Its
// lasers hit the other side's layer; its hits flash its shield and write the
// hit points it has left back to its map unit.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Physics.h"
#include "game/units/Ship.h"

namespace QXPackage::Vorlane {

class ShieldComp;
class SpaceUnitData;

class ShipAgent : public Ship {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.ShipAgent";

    int mask = engine::Physics::AllLayers;
    std::vector<engine::Component*> colls;
    engine::Ref<ShieldComp> _shield;
    bool _drumFire = false;
    bool _debug = false;
    std::vector<engine::Ref<Agent>> _interShipList;

    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
    bool ChackTarget() override;
    void LaserLogic(float deltaTime, int mask, double dmg) override;
    void Damage(int id, double pow, engine::Transform* shooter, glm::vec3 pos) override;
    void FireTime(float deltaTime) override;
    void Fire() override;

    void Setup();
    bool FindTarget();
    void RetrunInterShip();
    void RemoveInterShip(Agent* agent);
    void InitInterceptor(engine::Transform* inst, const SpaceUnitData& data, bool useCustomize);

    template <class V>
    void Fields(V& v) {
        Ship::Fields(v);
        v("mask", mask);
        v("_shield", _shield);
        v("_drumFire", _drumFire);
    }

private:
    void StartBeam(LaserCannon* cannon, int mask, double dmg);
};

}  // namespace QXPackage::Vorlane
