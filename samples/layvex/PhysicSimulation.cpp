/*
 * Runs a short physics drop on chosen objects and then puts the scene's physics settings back.
 * StartPhysicSimule saves the state, adds what is lacking and sorts the bodies into targets and
 * held ones; StepPhysicsRoutine steps the physics once per frame and calls EndPhysicSimule itself
 * when it stops. All state is static, so there can be one drop at a time. AttachColliders and
 * HasAnyCollider also serve the 2D drop and surface placement.
 */
#include "samples/layvex/PhysicSimulation.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RendererBounds.h"

namespace Quenby::Layvex {

using engine::Ref;
using engine::SceneObject;

namespace {

// The longest time that may pass since _RecentSimuleTime before the routine stops.
constexpr int64_t RunWindowTicks = engine::DateTime::TicksPerSecond / 10;  // 100 ms

bool Contains(const std::vector<Ref<SceneObject>>& list, const SceneObject* o) {
    return std::any_of(list.begin(), list.end(), [&](const Ref<SceneObject>& r) { return r.get() == o; });
}

// The renderer's own box in the object's space (a sprite's quad, a mesh's vertices).
engine::Bounds LocalBox(const SceneObject* o) {
    for (auto& c : o->components()) {
        // Mesh bounds are already in the object's space and are used as they are.
        if (auto* m = dynamic_cast<const engine::MeshRenderer*>(c.get()); m && m->mesh)
            return engine::RendererBounds::MeshBounds(*m->mesh);
        if (engine::RendererBounds::IsRenderer(c.get())) {
            engine::Bounds world;
            engine::RendererBounds::WorldBounds(c.get(), world);
            // The collider's size is scaled by the transform again, so the world size is divided
            // by the scale: 4 wide at scale 2 becomes 2. An axis with scale 0 is left undivided.
            glm::vec3 s = o->transform()->lossyScale();
            for (int k = 0; k < 3; ++k)
                if (s[k] != 0) world.size[k] /= std::abs(s[k]);
            world.center = o->transform()->InverseTransformPoint(world.center);
            return world;
        }
    }
    // Reached when no renderer is found; AttachColliders checks HasRenderer first.
    return {};
}

bool HasRenderer(const SceneObject* o) {
    for (auto& c : o->components())
        if (engine::RendererBounds::IsRenderer(c.get())) return true;
    return false;
}

}  // namespace

// Looks at this object alone, not at its children. A collider waiting to be destroyed does not
// count, and a 2D box counts even when a 3D one is to be added.
bool PhysicSimulation::HasAnyCollider(const SceneObject* o) {
    for (auto& c : o->components())
        if (!c->isDestroyPending() &&
            (engine::Physics::IsCollider(c.get()) || dynamic_cast<const engine::BoxCollider2D*>(c.get())))
            return true;
    return false;
}

// Works down the tree, parent first. An object that is passed over still has its children visited.
// Objects are added to list only when they receive a collider, so the list tells the clean-up what
// to remove.
void PhysicSimulation::AttachColliders(engine::Transform* t, std::vector<Ref<SceneObject>>& list, bool twoD) {
    SceneObject* o = t->sceneObject();
    if (HasRenderer(o) && !HasAnyCollider(o) && !Contains(list, o)) {
        engine::Bounds box = LocalBox(o);
        if (twoD) {
            auto* c = o->AddComponent<engine::BoxCollider2D>();
            c->offset = glm::vec2(box.center);
            c->size = glm::vec2(box.size);
        } else {
            auto* c = o->AddComponent<engine::BoxCollider>();
            c->center = box.center;
            c->size = box.size;
        }
        list.emplace_back(o);
    }
    // Loops over a copy of the child list, so the loop does not depend on that list staying
    // unchanged.
    for (auto* child : std::vector<engine::Transform*>(t->children())) AttachColliders(child, list, twoD);
}

// Must be followed by EndPhysicSimule before the next start, since a second start would save the
// drop's gravity as the backup and forget the held bodies.
void PhysicSimulation::StartPhysicSimule(const Objects& selected, bool autoAttachComponent,
                                         const glm::vec3& gravity) {
    _gravityBackup = engine::Physics::gravity;
    engine::Physics::gravity = gravity;
    _rigidCache.clear();
    _simulationTarget.clear();
    _simulationTargetPos.clear();
    _simulationTargetRot.clear();
    _attachRigid.clear();
    _attachCollider.clear();
    if (autoAttachComponent) {
        for (auto* o : selected) {
            AttachColliders(o->transform(), _attachCollider, false);
            // A body of either kind keeps a new one from being added, so _attachRigid lists only
            // objects whose body came from here.
            if (!o->GetComponent<engine::Rigidbody>() && !o->GetComponent<engine::Rigidbody2D>()) {
                o->AddComponent<engine::Rigidbody>();
                _attachRigid.emplace_back(o);
            }
        }
    }
    // Runs after the bodies are added, so that those are found as targets too. A body on a child
    // that is not itself selected is held.
    for (auto* body : engine::FindObjectsOfType<engine::Rigidbody>()) {
        SceneObject* owner = body->sceneObject();
        if (std::find(selected.begin(), selected.end(), owner) != selected.end()) {
            // These three lists run in parallel: index i means the same body in each.
            _simulationTarget.emplace_back(body);
            _simulationTargetPos.push_back(owner->transform()->position());
            _simulationTargetRot.push_back(owner->transform()->rotation());
            // Clears earlier motion, so the drop starts from rest.
            body->velocity = glm::vec3(0);
            body->angularVelocity = glm::vec3(0);
        } else {
            _rigidCache.emplace_back(body, body->isKinematic);
            body->isKinematic = true;
        }
    }
    // Opens the time window that the routine checks before its first step.
    _RecentSimuleTime = engine::WallClock::Now();
}

engine::Routine PhysicSimulation::StepPhysicsRoutine() {
    _IsInSimule = true;
    // A stop request made before the routine starts is discarded here.
    _SimuleStopFlag = false;
    // With automatic stepping off, the physics advances only through the Simulate call below.
    engine::Physics::autoSimulation = false;
    while (!_SimuleStopFlag && (engine::WallClock::Now().ticks - _RecentSimuleTime.ticks) <= RunWindowTicks) {
        engine::Physics::Simulate(engine::Time::fixedDeltaTime());
        co_await engine::NextFrame();
    }
    engine::Physics::autoSimulation = true;
    _IsInSimule = false;
    // The clean-up follows the loop, so the routine has to be run to its end for the scene to be
    // restored.
    EndPhysicSimule();
}

// A second call finds empty lists and only sets the saved gravity again.
void PhysicSimulation::EndPhysicSimule() {
    for (size_t i = 0; i < _simulationTarget.size(); ++i) {
        engine::Rigidbody* body = _simulationTarget[i].get();
        if (!body) continue;
        engine::Transform* t = body->transform();
        // The rest pose is read before the start pose is written and is written back last, so the
        // object stays where it came to rest.
        glm::vec3 restPos = t->position();
        glm::quat restRot = t->rotation();
        t->setPosition(_simulationTargetPos[i]);
        t->setRotation(_simulationTargetRot[i]);
        t->setPosition(restPos);
        t->setRotation(restRot);
    }
    for (auto& [body, kinematic] : _rigidCache)
        if (body) body->isKinematic = kinematic;
    for (auto& o : _attachRigid)
        if (o)
            if (auto* r = o->GetComponent<engine::Rigidbody>()) engine::DestroyImmediate(r);
    // AttachColliders chose only objects without a collider, so the box found here is taken to be
    // the added one.
    for (auto& o : _attachCollider)
        if (o)
            if (auto* c = o->GetComponent<engine::BoxCollider>()) engine::DestroyImmediate(c);
    _rigidCache.clear();
    _simulationTarget.clear();
    _attachRigid.clear();
    _attachCollider.clear();
    engine::Physics::gravity = _gravityBackup;
}

}  // namespace Quenby::Layvex
