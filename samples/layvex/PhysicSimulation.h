// Drops the selected objects by running the physics for a short while and
// keeps them where they come to rest. The other bodies are held kinematic
// meanwhile; colliders and bodies added for the drop are removed at its end,
// and the gravity, the bodies' flags and the automatic stepping come back.
//
// The caller starts the routine of StepPhysicsRoutine on a behaviour of its
// own and keeps _RecentSimuleTime current while the drop is to go on; without
// that a drop lasts about 100 ms. _SimuleStopFlag ends it at the next frame.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <utility>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

namespace engine {
class SceneObject;
class Transform;
class Rigidbody;
}  // namespace engine

namespace Quenby::Layvex {

class PhysicSimulation {
public:
    using Objects = std::vector<engine::SceneObject*>;

    static inline bool _IsInSimule = false;
    static inline engine::DateTime _RecentSimuleTime;
    static inline bool _SimuleStopFlag = false;
    // Each other body with its former kinematic flag.
    static inline std::vector<std::pair<engine::Ref<engine::Rigidbody>, bool>> _rigidCache;
    static inline std::vector<engine::Ref<engine::Rigidbody>> _simulationTarget;
    static inline std::vector<glm::vec3> _simulationTargetPos;
    static inline std::vector<glm::quat> _simulationTargetRot;
    static inline std::vector<engine::Ref<engine::SceneObject>> _attachRigid;
    static inline std::vector<engine::Ref<engine::SceneObject>> _attachCollider;
    static inline glm::vec3 _gravityBackup{0};

    static void StartPhysicSimule(const Objects& selected, bool autoAttachComponent,
                                  const glm::vec3& gravity);
    static engine::Routine StepPhysicsRoutine();
    static void EndPhysicSimule();

    // Gives a box collider (sized to its renderer) to t and every object below it
    // that has a renderer and no collider, recording each in list.
    static void AttachColliders(engine::Transform* t, std::vector<engine::Ref<engine::SceneObject>>& list,
                                bool twoD);
    static bool HasAnyCollider(const engine::SceneObject* o);
};

}  // namespace Quenby::Layvex
