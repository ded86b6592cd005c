// The orders a battle ship's flight control can run instead of its flight-state
// motions: idle wandering, a move to a point, a patrol along waypoints, and
// following another ship. Each frame the running order steers and sets the
// throttle (see SteerAction).
#pragma once

#include <glm/glm.hpp>

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace QXPackage::Vorlane {

class Ship;
class ShipAI;

class Order {
public:
    virtual ~Order() = default;
    virtual std::string Name() const = 0;
    virtual void UpdateState(ShipAI& controller) = 0;
};

class OrderIdle : public Order {
public:
    std::string Name() const override { return "Idle"; }
    void UpdateState(ShipAI& controller) override;
};

class OrderMove : public Order {
public:
    std::string Name() const override { return "Move"; }
    void UpdateState(ShipAI& controller) override;
};

class OrderPatrol : public Order {
public:
    std::string Name() const override { return "Patrol"; }
    void UpdateState(ShipAI& controller) override;
    engine::Ref<engine::Transform> target;
};

class OrderFollow : public Order {
public:
    std::string Name() const override { return "Follow"; }
    void UpdateState(ShipAI& controller) override;
    glm::vec3 formationOffset{0};
    engine::Ref<Ship> targetShip;
    engine::Ref<ShipAI> controller;
};

// Works out the steering torque of a ship towards its destination.
class SteerAction {
public:
    static void SteerTowardsTarget(ShipAI& controller);
};

}  // namespace QXPackage::Vorlane
