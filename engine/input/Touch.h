// One finger on the screen (the mouse's left button counts as touch 0): its id,
// position and movement since the last frame in screen pixels (origin at the
// bottom left), and its phase in this frame.
#pragma once

#include <glm/glm.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0};
    glm::vec2 deltaPosition{0};
    glm::vec2 startPosition{0};
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
