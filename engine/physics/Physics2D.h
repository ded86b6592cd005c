// The 2D physics step: dynamic 2D bodies fall by the gravity and move by their
// velocities. In the fixed-update mode the frame's fixed steps run it; in the
// script mode only Simulate by hand does.
#pragma once

#include <glm/glm.hpp>

namespace engine {

enum class SimulationMode2D { FixedUpdate = 0, Update = 1, Script = 2 };

class Physics2D {
public:
    static inline glm::vec2 gravity{0, -9.81f};
    static inline SimulationMode2D simulationMode = SimulationMode2D::FixedUpdate;

    // One step of dt seconds; false (and nothing moves) when dt is not positive.
    static bool Simulate(float dt);
};

}  // namespace engine
