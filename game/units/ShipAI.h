// The flight control of a battle ship. The battle itself flies tweened paths:
// the flight to a ready point 20 units ahead (3 s), and the attack and counter
// runs: a 0.5 s turn towards the target, then a 4 s path, whose end stops the
// ship and, 1 s later, clears its run flags. Without an order the flight state
// picks a per-frame motion (chase, fly on, return); with one, the order steers
// with forward obstacle rays and two PID controllers.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "game/units/Order.h"
#include "game/units/PIDController.h"

namespace QXPackage::Vorlane {

class Agent;
class Ship;

class ShipAI : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.ShipAI";
    enum class ShipState {
        PathMovement = 0,
        Chasing = 1,
        ContinuousFlight = 2,
        Return = 3,
        Stop = 4,
        Ready = 5
    };
    static constexpr int COLLISION_CHECK_DISTANCE = 20;

    std::shared_ptr<Order> CurrentOrder;
    std::vector<engine::Ref<engine::Transform>> wayPointList;
    int32_t nextWayPoint = 0;
    glm::vec3 tempDest{0};
    float throttle = 0;
    glm::vec3 angularTorque{0};
    float pid_P = 10, pid_I = 0.5f, pid_D = 0.5f;
    PIDController pid_angle{10, 0.5f, 0.5f};
    PIDController pid_velocity{10, 0.5f, 0.5f};
    engine::Ref<engine::Rigidbody> rBody;
    engine::Ref<Ship> ship;
    bool _avoidCollision = false;
    glm::vec3 _originalDest{0};
    int _mask = engine::Physics::AllLayers;
    engine::Ref<Ship> _target;
    engine::Ref<engine::SceneObject> avoidingShip;
    ShipState currentState = ShipState::Stop;
    float flightDuration = 5;
    float xOffset = 5;
    bool isContinuingFlight = false;
    engine::AnimationCurve _curve;
    engine::TweenPtr currentTweener;
    glm::vec3 _originPos{0};

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Battle flights.
    void MoveToReady();
    void ReadyFlight(glm::vec3 start, glm::vec3 end);
    void MoveToHorizenVer3(Ship* target, std::function<void(bool)> callback);
    void StartFlight(glm::vec3 start, glm::vec3 end, std::function<void(bool)> callback);
    void MoveToHorizenVer2(Ship* target);
    void MoveToHorizenVer2(glm::vec3 position);
    void MoveToVer2(glm::vec3 position);
    void ContinueFlight();
    void ContinueReady();
    void BookEndAttack();

    // Paths.
    std::vector<glm::vec3> GeneratePath(glm::vec3 start, glm::vec3 end);
    static glm::vec3 ApplyLocalOffset(glm::vec3 startPoint, glm::vec3 endPoint, glm::vec3 controlPoint,
                                      float xOffset);
    static std::vector<glm::vec3> GeneratePathWithCurve(glm::vec3 start, glm::vec3 end,
                                                        const engine::AnimationCurve& curve);
    void OnWaypointReached(int waypointIndex);

    // Flight states.
    void SetState(ShipState newState);
    void FollowVer2(Agent* s);
    void A();
    void ChaseTarget();
    void ReturnOrigin();
    void LinearMove();
    bool ArriveTarget(glm::vec3 tar);

    // Orders.
    void MoveTo(engine::Transform* destination);
    void MoveTo(glm::vec3 position);
    void MoveToHorizen(glm::vec3 position);
    void PatrolPath(const std::vector<engine::Ref<engine::Transform>>& waypoints);
    void Idle();
    void Follow(engine::Transform* target);
    void FinishOrder();
    void CheckForwardCollisions();
    // Moves throttle towards goal by at most 0.5 a second.
    void ThrottleTowards(float goal);

    void Setup();

    // The elapsed share of the running path tween at the last waypoint (for the log).
    float lastWaypointShare() const { return _lastWaypointShare; }

    static bool IsZero(glm::vec3 v) { return glm::dot(v, v) < 1e-10f; }

    template <class V>
    void Fields(V& v) {
        v("pid_P", pid_P);
        v("pid_I", pid_I);
        v("pid_D", pid_D);
        v("_mask", _mask);
        v("flightDuration", flightDuration);
        v("xOffset", xOffset);
    }

private:
    void StopShipLasers();
    void KillPath();
    float _lastWaypointShare = 0;
};

}  // namespace QXPackage::Vorlane
