/*
 * Runs the drop for 2D bodies in the same three stages as the 3D one: start, a step per frame,
 * end. It has its own static state, separate from the 3D drop, but borrows that class's
 * AttachColliders to add boxes. The simulation mode is saved and restored within the routine,
 * while gravity and body types are saved at the start and restored at the end.
 */
#include "samples/layvex/PhysicSimulation2D.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "samples/layvex/PhysicSimulation.h"

namespace Quenby::Layvex {

using engine::Ref;
using engine::SceneObject;

namespace {
// A drop goes on only while _RecentSimuleTime is no older than this.
constexpr int64_t RunWindowTicks = engine::DateTime::TicksPerSecond / 10;  // 100 ms
}

// Call this before running StepPhysicsRoutine, which relies on the lists and the time set here. It
// overwrites the saved gravity, so an earlier drop must have ended first.
void PhysicSimulation2D::StartPhysicSimule(const Objects& selected, bool autoAttachComponent,
                                           const glm::vec2& gravity) {
    _gravityBackup = engine::Physics2D::gravity;
    engine::Physics2D::gravity = gravity;
    _rigidCache.clear();
    _simulationTarget.clear();
    _simulationTargetPos.clear();
    _simulationTargetRot.clear();
    _attachRigid.clear();
    _attachCollider.clear();
    if (autoAttachComponent) {
        for (auto* o : selected) {
            // The last argument asks for 2D boxes. Objects below the selected one get them too,
            // whereas a body is added to the selected object alone.
            PhysicSimulation::AttachColliders(o->transform(), _attachCollider, true);
            if (!o->GetComponent<engine::Rigidbody>() && !o->GetComponent<engine::Rigidbody2D>()) {
                o->AddComponent<engine::Rigidbody2D>();
                _attachRigid.emplace_back(o);
            }
        }
    }
    // Comes after the adding step, so new bodies are sorted among the targets.
    for (auto* body : engine::FindObjectsOfType<engine::Rigidbody2D>()) {
        SceneObject* owner = body->sceneObject();
        if (std::find(selected.begin(), selected.end(), owner) != selected.end()) {
            _simulationTarget.emplace_back(body);
            // A 2D body's position has no depth, so z is stored as 0. EndPhysicSimule writes the
            // rest position last, and that one carries the object's real z.
            _simulationTargetPos.push_back(glm::vec3(body->position(), 0));
            _simulationTargetRot.push_back(owner->transform()->rotation());
            body->velocity = glm::vec2(0);
            body->angularVelocity = 0;
        } else {
            // The type is saved before it is overwritten, as a number that EndPhysicSimule casts
            // back.
            _rigidCache.emplace_back(body, int(body->bodyType));
            body->bodyType = engine::RigidbodyType2D::Static;
        }
    }
    _RecentSimuleTime = engine::WallClock::Now();
}

engine::Routine PhysicSimulation2D::StepPhysicsRoutine() {
    _IsInSimule = true;
    _SimuleStopFlag = false;
    // Saved here and not at the start, so the backup holds good only while the routine runs.
    _simulationModeBackup = engine::Physics2D::simulationMode;
    engine::Physics2D::simulationMode = engine::SimulationMode2D::Script;
    // The window is checked before each step; a caller that keeps renewing _RecentSimuleTime keeps
    // the drop going.
    while (!_SimuleStopFlag && (engine::WallClock::Now().ticks - _RecentSimuleTime.ticks) <= RunWindowTicks) {
        engine::Physics2D::Simulate(engine::Time::fixedDeltaTime());
        co_await engine::NextFrame();
    }
    engine::Physics2D::simulationMode = _simulationModeBackup;
    _IsInSimule = false;
    EndPhysicSimule();
}

// Bodies and objects destroyed during the drop are skipped by the null tests. The pose lists are
// not cleared here; the next start empties them.
void PhysicSimulation2D::EndPhysicSimule() {
    for (size_t i = 0; i < _simulationTarget.size(); ++i) {
        engine::Rigidbody2D* body = _simulationTarget[i].get();
        if (!body) continue;
        engine::Transform* t = body->transform();
        glm::vec3 restPos = t->position();
        glm::quat restRot = t->rotation();
        // Passes through the start pose and ends in the rest pose read just above.
        t->setPosition(_simulationTargetPos[i]);
        t->setRotation(_simulationTargetRot[i]);
        t->setPosition(restPos);
        t->setRotation(restRot);
    }
    for (auto& [body, type] : _rigidCache)
        if (body) body->bodyType = engine::RigidbodyType2D(type);
    for (auto& o : _attachRigid)
        if (o)
            if (auto* r = o->GetComponent<engine::Rigidbody2D>()) engine::DestroyImmediate(r);
    // Removes one 2D box per listed object, matching the one that was added.
    for (auto& o : _attachCollider)
        if (o)
            if (auto* c = o->GetComponent<engine::BoxCollider2D>()) engine::DestroyImmediate(c);
    _rigidCache.clear();
    _simulationTarget.clear();
    _attachRigid.clear();
    _attachCollider.clear();
    engine::Physics2D::gravity = _gravityBackup;
}

}  // namespace Quenby::Layvex
