// A prototype boss of the battle scene: a ship that picks its target among the
// ships that have engaged it (once every one of them has reported twice), fires
// missiles and pulse shots without using a cartridge, and runs harmless beams.
// No game path makes one; a test scene or template carries it.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/units/Ship.h"

namespace QXPackage::Vorlane {

class BossAgent : public Ship {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.BossAgent";

    engine::Ref<engine::Transform> _bullet;
    engine::Ref<engine::Transform> _bullet2;
    float _moveAngle = 0;
    int mask = engine::Physics::AllLayers;
    std::vector<engine::Component*> colls;
    std::vector<engine::Ref<Agent>> _interShipList;
    std::vector<engine::Ref<Agent>> _interShipListNew;
    // The ships that engaged the boss, in the order they first reported: 0 after
    // one report, 1 after more.
    std::vector<std::pair<engine::Ref<Agent>, int>> _attackShip;

    bool CheckTarget();
    bool SetAttackShip(Agent* agent);
    void RetrunInterShip();
    void RemoveInterShip(Agent* agent);
    void FireTime(float deltaTime) override;
    void Fire() override;

    template <class V>
    void Fields(V& v) {
        Ship::Fields(v);
        v("_bullet", _bullet);
        v("_bullet2", _bullet2);
        v("_moveAngle", _moveAngle);
        v("mask", mask);
    }
};

}  // namespace QXPackage::Vorlane
