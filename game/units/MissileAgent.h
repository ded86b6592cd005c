// A prototype missile platform of the battle scene: it wanders between random
// points (pick, turn, fly, wait 5 s) and, with a foe in range, launches missiles
// that do no damage. No game path makes one; a test scene or template carries it.
#pragma once

#include <string_view>
#include <vector>

#include "game/units/Agent.h"

namespace QXPackage::Vorlane {

class MissileAgent : public Agent {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MissileAgent";

    // States of the wander.
    static constexpr int32_t PickPoint = 0, TurnToPoint = 1, FlyToPoint = 2, Wait = 3;

    float _moveAngle = 0;
    int mask = engine::Physics::AllLayers;
    std::vector<engine::Component*> colls;
    std::vector<engine::Ref<Agent>> _interShipList;
    float _currentWaitTime = 0;

    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
    bool Move_Curve2(float deltaTime) override;
    void RedefineRollRatation2(float deltaTime) override;
    void FireTime(float deltaTime) override;
    void Fire() override;
    bool CheckTarget();
    bool CheckMove();
    bool Move_Curve3(float deltaTime);
    void RetrunInterShip();
    void RemoveInterShip(Agent* agent);

    template <class V>
    void Fields(V& v) {
        Agent::Fields(v);
        v("_moveAngle", _moveAngle);
        v("mask", mask);
    }
};

}  // namespace QXPackage::Vorlane
