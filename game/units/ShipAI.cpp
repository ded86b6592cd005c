/*
 * Moves a ship either by tweened flights or by steering that Update advances each frame. A battle
 * run enters at MoveToHorizenVer3; StartFlight turns the ship, calls back and follows a curved
 * path, and ContinueFlight has the run flags cleared after a pause. While CurrentOrder is set,
 * Update looks for obstacles and runs the order; without one, currentState picks the motion.
 * Orders steer to tempDest, or to the current waypoint while tempDest is zero, and their results
 * are left in throttle and angularTorque.
 */
#include "game/units/ShipAI.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/units/ActionController.h"
#include "game/units/HoveringShip.h"
#include "game/units/Ship.h"
#include "game/units/TeamColorSet.h"

namespace QXPackage::Vorlane {
namespace {

std::string VectorText(glm::vec3 v) {
    char buf[96];
    // snprintf stays within the buffer, so extreme values are cut short instead of running past
    // its end.
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", double(v.x), double(v.y), double(v.z));
    return buf;
}

// Vectors shorter than least become zero, because dividing by a length of zero would give NaN
// components.
glm::vec3 UnitOrZero(glm::vec3 v, float least) {
    float len = glm::length(v);
    return len < least ? glm::vec3(0) : v / len;
}

}  // namespace

void ShipAI::Awake() {
    pid_angle = PIDController(pid_P, pid_I, pid_D);
    pid_velocity = PIDController(pid_P, pid_I, pid_D);
    rBody = GetComponent<engine::Rigidbody>();
    ship = GetComponent<Ship>();
    currentState = ShipState::Stop;
}

void ShipAI::OnDestroy() {
    KillPath();
}

void ShipAI::StopShipLasers() {
    if (ship) ship->StopFire();
}

// Ends the flight held in currentTweener. The opening turn of StartFlight is a separate tween that
// is not stored there, so this does not stop it.
void ShipAI::KillPath() {
    if (currentTweener) currentTweener->Kill();
    currentTweener.reset();
}

// ---- battle flights ----

void ShipAI::MoveToReady() {
    engine::Transform* tf = transform();
    tempDest = tf->position() + tf->forward() * 20.0f;
    ReadyFlight(tf->position(), tempDest);
}

// Flies at once, without the opening turn of StartFlight. The starting point goes into _originPos,
// where ReturnOrigin later heads.
void ShipAI::ReadyFlight(glm::vec3 start, glm::vec3 end) {
    currentState = ShipState::PathMovement;
    StopShipLasers();
    _originPos = transform()->position();
    auto path = GeneratePath(start, end);
    flightDuration = 3;
    // The earlier path has to end first, or two tweens would move the same transform.
    KillPath();
    engine::PathOptions options;
    options.lookAhead = 0.01f;
    engine::Ref<ShipAI> self(this);
    currentTweener = engine::Tweens::Path(transform(), path, flightDuration, options)
                         ->SetEase(engine::Ease::InOutSine)
                         ->OnComplete([self] {
                             if (self) self->ContinueReady();
                         });
}

void ShipAI::ContinueReady() {
    currentState = ShipState::Ready;
    StopShipLasers();
}

// Flies 10 units towards the target however far away it is: from the origin with a target at (0,
// 0, 100), tempDest is (0, 0, 10). With no target, or one at the same spot, the direction is zero
// and the flight ends where it starts.
void ShipAI::MoveToHorizenVer3(Ship* target, std::function<void(bool)> callback) {
    if (ship) ship->SetTarget(target);
    _target = target;
    glm::vec3 p = transform()->position();
    glm::vec3 dir = target ? UnitOrZero(target->transform()->position() - p, 1e-5f) : glm::vec3(0);
    tempDest = p + dir * 10.0f;
    StartFlight(p, tempDest, std::move(callback));
}

// Runs in two stages: a turn of 0.5 s towards the end point, then the path. The path is worked out
// before the turn and captured by value, so a target that moves meanwhile does not change it.
void ShipAI::StartFlight(glm::vec3 start, glm::vec3 end, std::function<void(bool)> callback) {
    _originPos = transform()->position();
    auto path = GeneratePath(start, end);
    flightDuration = 4;
    engine::Ref<ShipAI> self(this);
    float duration = flightDuration;
    engine::Tweens::Rotate(transform(), Agent::LookRotation(end - start), 0.5f)
        ->SetEase(engine::Ease::InOutSine)
        ->OnComplete([self, path, duration, callback = std::move(callback)] {
            // The ship's AI may be destroyed during the turn, so the Ref is tested before anything
            // is touched.
            if (!self) return;
            self->currentState = ShipState::PathMovement;
            self->StopShipLasers();
            // For a battle run this arms the cartridge, after the firing has been stopped and
            // before the ship sets off.
            if (callback) callback(true);
            // An earlier path may still have been running during the turn; it ends here, just
            // before the new one takes over currentTweener.
            self->KillPath();
            engine::PathOptions options;
            options.onWaypoint = [self](int i) {
                if (self) self->OnWaypointReached(i);
            };
            self->currentTweener = engine::Tweens::Path(self->transform(), path, duration, options)
                                       ->SetEase(engine::Ease::InOutSine)
                                       ->OnComplete([self] {
                                           if (self) self->ContinueFlight();
                                       });
        });
}

void ShipAI::OnWaypointReached(int) {
    // Records how far the flight has come, as the tween reports it, with 0 if no tween is held.
    _lastWaypointShare = currentTweener ? currentTweener->ElapsedPercentage() : 0.0f;
}

void ShipAI::ContinueFlight() {
    engine::Ref<ShipAI> self(this);
    // The run flags stay up for one more second after the path. From the call of StartFlight that
    // makes 0.5 + 4 + 1 = 5.5 s, while the state changes to Stop at once.
    CallLater(1.0f, [self] {
        if (self) self->BookEndAttack();
    });
    currentState = ShipState::Stop;
    StopShipLasers();
}

void ShipAI::BookEndAttack() {
    if (!ship) return;
    // Both flags are cleared, so the same ending serves attack and counter runs.
    ship->_ingAttack = false;
    ship->_ingDeffence = false;
}

// Flies past the target by 20 units: from z = 0 to a target at z = 100, the flight ends at z =
// 120. No callback is passed, so this flight does not arm a cartridge.
void ShipAI::MoveToHorizenVer2(Ship* target) {
    if (ship) ship->SetTarget(target);
    _target = target;
    glm::vec3 p = transform()->position();
    glm::vec3 t = target ? target->transform()->position() : p;
    tempDest = t + UnitOrZero(t - p, 1e-5f) * 20.0f;
    StartFlight(p, tempDest, nullptr);
}

void ShipAI::MoveToHorizenVer2(glm::vec3 position) {
    glm::vec3 p = transform()->position();
    // Only z is taken from the position; the ship keeps its x and its height.
    tempDest = {p.x, p.y, position.z};
    StartFlight(p, tempDest, nullptr);
}

void ShipAI::MoveToVer2(glm::vec3 position) {
    glm::vec3 p = transform()->position();
    // The ship keeps its own height and takes x and z from the position.
    tempDest = {position.x, p.y, position.z};
    StartFlight(p, tempDest, nullptr);
}

// ---- paths ----

// Flights pass through two control points a third and two thirds of the way,
// moved to one side, so that a run curves instead of flying straight.
std::vector<glm::vec3> ShipAI::GeneratePath(glm::vec3 start, glm::vec3 end) {
    auto& random = engine::Random::Shared();
    // One draw picks the side for both control points, so the path bends one way and does not form
    // an S.
    float side = random.Range(0, 2) == 0 ? -1.0f : 1.0f;
    // The sideways shifts grow with the distance. A flight of 100 units has c = 4, which puts the
    // first point 12 to 32 units aside and the second 24 to 40.
    float c = glm::distance(start, end) / 25.0f;
    float first = random.Range(3 * c, 8 * c), second = random.Range(6 * c, 10 * c);
    glm::vec3 c1 = ApplyLocalOffset(start, end, start + (end - start) / 3.0f, side * first);
    glm::vec3 c2 = ApplyLocalOffset(start, end, start + (end - start) * (2.0f / 3.0f), side * second);
    // Start and end at the same spot give no direction to bend from, so the control points are
    // dropped.
    if (glm::distance(start, end) < 1e-4f) return {start, end};
    return {start, c1, c2, end};
}

// Moves the point along the x axis of a rotation that looks from start to end, so the offset is
// sideways to the flight and its sign picks the side.
glm::vec3 ShipAI::ApplyLocalOffset(glm::vec3 startPoint, glm::vec3 endPoint, glm::vec3 controlPoint,
                                   float offset) {
    return controlPoint + Agent::LookRotation(endPoint - startPoint) * glm::vec3(offset, 0, 0);
}

// Builds 11 points: the two ends, which stay exact, and nine between them at each tenth of the
// way. A curve value of 0.5 leaves a point on the straight line, 1 shifts it by -10 and 0 by +10.
std::vector<glm::vec3> ShipAI::GeneratePathWithCurve(glm::vec3 start, glm::vec3 end,
                                                     const engine::AnimationCurve& curve) {
    glm::vec3 d = UnitOrZero(end - start, 1e-12f);
    float length = glm::distance(start, end);
    std::vector<glm::vec3> path{start};
    for (int i = 1; i <= 9; ++i) {
        float t = float(i) / 10.0f;
        path.push_back(
            ApplyLocalOffset(start, end, start + d * length * t, (curve.Evaluate(t) - 0.5f) * -20.0f));
    }
    path.push_back(end);
    return path;
}

// ---- flight states ----

void ShipAI::SetState(ShipState newState) {
    currentState = newState;
    // A change of state also ends the firing, as it does in the flights above.
    StopShipLasers();
}

void ShipAI::FollowVer2(Agent* s) {
    engine::Log::Info(sceneObject()->name() + " Follow " + std::to_string(engine::Time::time()));
    if (ship) ship->SetTarget(s);
    currentState = ShipState::Chasing;
    StopShipLasers();
    engine::Ref<ShipAI> self(this);
    // After 15 s the counter flag is cleared by A. The state is not changed there, so the chase
    // itself goes on.
    CallLater(15.0f, [self] {
        if (self) self->A();
    });
}

void ShipAI::A() {
    engine::Log::Info(sceneObject()->name() + " SetDefFalse " + std::to_string(engine::Time::time()));
    if (ship) ship->_ingDeffence = false;
}

void ShipAI::ChaseTarget() {
    if (!ship || !ship->_targetTf) return;
    float dt = engine::Time::deltaTime();
    engine::Transform* tf = transform();
    glm::vec3 to = ship->_targetTf->position() - tf->position();
    // The share of the turn is held to 1 at most, so a long frame cannot swing the ship past its
    // target's direction.
    tf->setRotation(
        glm::slerp(tf->rotation(), Agent::LookRotation(to), std::clamp(ship->_angleSpeed * dt, 0.0f, 1.0f)));
    float d = glm::length(to);
    // Speed depends on the gap: a fifth below 10 units, normal from 10 to 15 and double beyond.
    // This lets a distant ship catch up and a close one hang back.
    float k = d < 10 ? 0.2f : (d > 15 ? 2.0f : 1.0f);
    tf->setPosition(tf->position() + tf->forward() * (ship->_speed * k * dt));
}

void ShipAI::LinearMove() {
    if (!ship) return;
    engine::Transform* tf = transform();
    tf->setPosition(tf->position() + tf->forward() * (ship->_speed * engine::Time::deltaTime()));
}

// Flies back to the point where the last tweened flight began, then carries straight on in
// ContinuousFlight.
void ShipAI::ReturnOrigin() {
    if (!ship) return;
    float dt = engine::Time::deltaTime();
    engine::Transform* tf = transform();
    tf->setRotation(glm::slerp(tf->rotation(), Agent::LookRotation(_originPos - tf->position()),
                               std::clamp(ship->_angleSpeed * dt, 0.0f, 1.0f)));
    tf->setPosition(tf->position() + tf->forward() * (ship->_speed * dt));
    if (ArriveTarget(_originPos)) {
        currentState = ShipState::ContinuousFlight;
        StopShipLasers();
    }
}

// Height is ignored and the squared distance is compared, which saves a root: 0.6 off in both x
// and z gives 0.72, which is below 1 and counts as arrived.
bool ShipAI::ArriveTarget(glm::vec3 tar) {
    glm::vec3 p = transform()->position();
    float dx = tar.x - p.x, dz = tar.z - p.z;
    return dx * dx + dz * dz < 1;
}

// ---- orders ----

void ShipAI::Update() {
    // The flight states move the ship only while there is no order; an order takes over
    // completely.
    if (!CurrentOrder) {
        switch (currentState) {
            case ShipState::Chasing:
                ChaseTarget();
                break;
            case ShipState::ContinuousFlight:
                LinearMove();
                break;
            case ShipState::Return:
                ReturnOrigin();
                break;
            default:
                break;
        }
        return;
    }
    CheckForwardCollisions();
    // During a detour the order is not updated at all, so it cannot overwrite tempDest before the
    // ship has got round the obstacle.
    if (!_avoidCollision) {
        auto order = CurrentOrder;  // an order may end itself
        order->UpdateState(*this);
        return;
    }
    SteerAction::SteerTowardsTarget(*this);
    engine::Transform* tf = transform();
    glm::vec3 to = tempDest - tf->position();
    float lengths = glm::length(tf->forward()) * glm::length(to);
    float angle =
        lengths < 1e-15f ? 0.0f : Agent::SignedAngle(tf->forward(), to, glm::cross(tf->forward(), to));
    // The ship goes at half throttle once it points within 10 degrees of the detour point, and
    // cuts the throttle while it still has to turn.
    throttle = std::fabs(angle) < 10.0f ? 0.5f : 0.0f;
    if (glm::distance(tf->position(), tempDest) < 3.0f) {
        engine::Log::Info("임시 목적지 도착");
        _avoidCollision = false;
        // The destination set aside when the detour began comes back, and the order resumes on the
        // next update.
        tempDest = _originalDest;
    }
}

// Casts two rays forward, 2 units to the right and left of the centre, and sets a detour round the
// nearest hit. A ship that is almost at rest does not look.
void ShipAI::CheckForwardCollisions() {
    engine::Transform* tf = transform();
    glm::vec3 offsets[2] = {tf->right() * 2.0f, tf->right() * -2.0f};
    if (throttle < 0.05f) return;
    float nearest = std::numeric_limits<float>::max();
    bool counted = false;
    glm::vec3 detour(0);
    for (const glm::vec3& offset : offsets) {
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(tf->position() + offset, tf->forward(), hit,
                                      float(COLLISION_CHECK_DISTANCE), _mask))
            continue;
        engine::SceneObject* obj = hit.transform->sceneObject();
        if (obj == sceneObject()) continue;
        // The obstacle last avoided is passed over, so its detour point is not worked out again
        // each frame while the ship rounds it.
        if (hit.distance < nearest && (!avoidingShip || avoidingShip.get() != obj)) {
            nearest = hit.distance;
            // The detour lies on the side of the ray that hit, at half the collider's width times
            // 2 from the obstacle's position: a width of 30 puts it 30 units aside.
            detour = hit.transform->position() +
                     glm::normalize(offset) * (engine::Physics::GetBounds(hit.collider).size.x * 0.5f) * 2.0f;
            avoidingShip = obj;
            counted = true;
        }
    }
    if (!counted) return;
    // Only the first detour saves the destination. A second obstacle met on the way would
    // otherwise replace it with the first detour point.
    if (!_avoidCollision) _originalDest = tempDest;
    tempDest = {detour.x, tf->position().y, detour.z};
    engine::Log::Info("target " + VectorText(tempDest));
    _avoidCollision = true;
}

// Changes the throttle by 0.5 a second at most and stops exactly at the goal; from 0 to 1 takes 2
// s.
void ShipAI::ThrottleTowards(float goal) {
    float step = engine::Time::deltaTime() * 0.5f;
    if (throttle < goal)
        throttle = std::min(goal, throttle + step);
    else
        throttle = std::max(goal, throttle - step);
}

void ShipAI::MoveTo(engine::Transform* destination) {
    if (!destination) return;
    wayPointList = {destination};
    nextWayPoint = 0;
    CurrentOrder = std::make_shared<OrderMove>();
}

void ShipAI::MoveTo(glm::vec3 position) {
    tempDest = {position.x, transform()->position().y, position.z};
    // A zero tempDest stands for no destination, so such a position starts no order.
    if (!IsZero(tempDest)) CurrentOrder = std::make_shared<OrderMove>();
}

void ShipAI::MoveToHorizen(glm::vec3 position) {
    glm::vec3 p = transform()->position();
    tempDest = {p.x, p.y, position.z};
    if (IsZero(tempDest)) return;
    engine::Log::Info("target " + VectorText(tempDest));
    CurrentOrder = std::make_shared<OrderMove>();
}

void ShipAI::PatrolPath(const std::vector<engine::Ref<engine::Transform>>& waypoints) {
    CurrentOrder = std::make_shared<OrderPatrol>();
    wayPointList.clear();
    for (auto& w : waypoints) wayPointList.push_back(w);
    nextWayPoint = 0;
}

void ShipAI::Idle() {
    CurrentOrder = std::make_shared<OrderIdle>();
    // Its own position is the destination, so the first OrderIdle update finds it nearer than 30
    // units and draws a new one.
    tempDest = transform()->position();
}

void ShipAI::Follow(engine::Transform* target) {
    if (!target) return;
    wayPointList = {target};
    nextWayPoint = 0;
    auto order = std::make_shared<OrderFollow>();
    order->controller = this;
    // If the target carries no Ship, this is null and the order finishes at its first update.
    order->targetShip = target->sceneObject()->GetComponent<Ship>();
    CurrentOrder = order;
}

void ShipAI::FinishOrder() {
    // This can run from inside the order's own UpdateState; the copy held in Update keeps the
    // order alive until that returns.
    CurrentOrder.reset();
    tempDest = glm::vec3(0);
    if (auto* test = ActionController::Instance()) test->EndPosition();
}

// Prepares an object as a ship. Components already present are reused and only given the values
// again, so a second call adds no duplicates.
void ShipAI::Setup() {
    flightDuration = 5;
    xOffset = 5;
    auto* capsule = GetComponent<engine::CapsuleCollider>();
    if (!capsule) capsule = sceneObject()->AddComponent<engine::CapsuleCollider>();
    capsule->direction = 1;
    capsule->isTrigger = true;
    capsule->radius = 20;
    capsule->height = 120;
    auto* colours = GetComponent<TeamColorSet>();
    if (!colours) colours = sceneObject()->AddComponent<TeamColorSet>();
    colours->FindMeshFilter();
    auto* body = GetComponent<engine::Rigidbody>();
    if (!body) body = sceneObject()->AddComponent<engine::Rigidbody>();
    // A kinematic body is not pushed by forces, which leaves the motion to the code that sets the
    // transform.
    body->isKinematic = true;
    body->useGravity = false;
    auto* hover = GetComponent<HoveringShip>();
    if (!hover) hover = sceneObject()->AddComponent<HoveringShip>();
    hover->shipModel = transform()->childCount() > 0 ? transform()->children()[0] : nullptr;
    hover->hoverAmplitude = 1;
    hover->hoverFrequency = 3;
}

// ---- order updates ----

void OrderIdle::UpdateState(ShipAI& c) {
    SteerAction::SteerTowardsTarget(c);
    auto& random = engine::Random::Shared();
    auto draw = [&] {
        c.tempDest = c.transform()->position() + glm::vec3(float(random.Range(-200, 200)),
                                                           float(random.Range(-200, 200)),
                                                           float(random.Range(-200, 200)));
    };
    if (ShipAI::IsZero(c.tempDest)) draw();
    // Also covers a first draw that fell too close, which is then drawn once more.
    if (glm::distance(c.transform()->position(), c.tempDest) < 30) draw();
    c.ThrottleTowards(0.5f);
}

void OrderMove::UpdateState(ShipAI& c) {
    SteerAction::SteerTowardsTarget(c);
    glm::vec3 goal = c.tempDest;
    if (ShipAI::IsZero(c.tempDest) && !c.wayPointList.empty() && c.wayPointList[0])
        goal =
            c.wayPointList[size_t(std::clamp(c.nextWayPoint, 0, int(c.wayPointList.size()) - 1))]->position();
    // The throttle goal falls with the distance over the last 100 units: 40 units away it is 0.4,
    // and from 100 up it is 1.
    c.ThrottleTowards(std::min(1.0f, glm::distance(c.transform()->position(), goal) / 100.0f));
}

void OrderPatrol::UpdateState(ShipAI& c) {
    SteerAction::SteerTowardsTarget(c);
    if (!c.wayPointList.empty()) {
        size_t i = size_t(std::clamp(c.nextWayPoint, 0, int(c.wayPointList.size()) - 1));
        if (c.wayPointList[i] && glm::distance(c.transform()->position(), c.wayPointList[i]->position()) < 30)
            c.nextWayPoint = (c.nextWayPoint + 1) % int(c.wayPointList.size());
    }
    c.throttle = 1;
}

void OrderFollow::UpdateState(ShipAI& c) {
    if (!targetShip) {
        c.FinishOrder();
        return;
    }
    // The distance is measured to the destination of the previous update, since tempDest moves to
    // the target's present place only below. Beyond 500 units the goal is 2, beyond 80 it is 1,
    // and nearer the ship slows to 0.
    float d = glm::distance(c.transform()->position(), c.tempDest);
    c.ThrottleTowards(d > 500 ? 2.0f : (d > 80 ? 1.0f : 0.0f));
    c.tempDest = targetShip->transform()->position() + formationOffset;
    SteerAction::SteerTowardsTarget(c);
}

// Works out the torque that turns the ship to its destination, from one controller that damps the
// spin and one that corrects the heading. Within 3 units the torque is zero and neither controller
// is updated.
void SteerAction::SteerTowardsTarget(ShipAI& c) {
    glm::vec3 dest = c.tempDest;
    if (ShipAI::IsZero(c.tempDest) && !c.wayPointList.empty()) {
        // The index is clamped because the list may have become shorter since it was set.
        size_t i = size_t(std::clamp(c.nextWayPoint, 0, int(c.wayPointList.size()) - 1));
        if (c.wayPointList[i]) dest = c.wayPointList[i]->position();
    }
    engine::Transform* tf = c.transform();
    if (glm::distance(tf->position(), dest) <= 3) {
        c.angularTorque = glm::vec3(0);
        return;
    }
    float dt = engine::Time::deltaTime();
    glm::quat toLocal = glm::inverse(tf->rotation());
    glm::vec3 spin = c.rBody ? c.rBody->angularVelocity : glm::vec3(0);
    glm::vec3 velocityTerm = toLocal * c.pid_velocity.Update(-spin, dt);
    // The cross product gives the axis to turn about and is zero when the ship faces its
    // destination. It grows with distance too: 100 units away and 30 degrees off gives a length of
    // 50.
    glm::vec3 error = glm::cross(tf->forward(), dest - tf->position());
    // Both terms are turned into the ship's own frame, so angularTorque is local and not in world
    // axes.
    glm::vec3 angleTerm = toLocal * (c.pid_angle.Update(error, dt) * 200.0f);
    c.angularTorque = velocityTerm + angleTerm;
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::ShipAI) {
    type.Method("Setup", &QXPackage::Vorlane::ShipAI::Setup);
}
