// The 2D drop: as PhysicSimulation, with the 2D gravity and 2D bodies and
// colliders; the other 2D bodies are held static, and the 2D simulation is
// driven by the routine (script mode) until the drop ends.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <utility>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics2D.h"
#include "engine/routines/Routine.h"

namespace engine {
class SceneObject;
class Rigidbody2D;
}  // namespace engine

namespace Quenby::Layvex {

class PhysicSimulation2D {
public:
    using Objects = std::vector<engine::SceneObject*>;

    static inline bool _IsInSimule = false;
    static inline engine::DateTime _RecentSimuleTime;
    static inline bool _SimuleStopFlag = false;
    // Each other 2D body with its former body type.
    static inline std::vector<std::pair<engine::Ref<engine::Rigidbody2D>, int>> _rigidCache;
    static inline std::vector<engine::Ref<engine::Rigidbody2D>> _simulationTarget;
    static inline std::vector<glm::vec3> _simulationTargetPos;
    static inline std::vector<glm::quat> _simulationTargetRot;
    static inline std::vector<engine::Ref<engine::SceneObject>> _attachRigid;
    static inline std::vector<engine::Ref<engine::SceneObject>> _attachCollider;
    static inline glm::vec2 _gravityBackup{0};
    static inline engine::SimulationMode2D _simulationModeBackup = engine::SimulationMode2D::FixedUpdate;

    static void StartPhysicSimule(const Objects& selected, bool autoAttachComponent,
                                  const glm::vec2& gravity);
    static engine::Routine StepPhysicsRoutine();
    static void EndPhysicSimule();
};

}  // namespace Quenby::Layvex
