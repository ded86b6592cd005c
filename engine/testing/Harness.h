// A headless world for tests: a fresh runtime, private data and config folders,
// a seeded random generator, captured log lines, fresh input and render
// settings, frames stepped by hand, and scripted touches and keys. Touch
// positions are screen pixels from the bottom left; finger 0 is the mouse's
// left button, other fingers are touch-device fingers.
#pragma once

#include <glm/glm.hpp>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/input/KeyCode.h"

namespace engine::testing {

class Harness {
public:
    explicit Harness(float frameDelta = 1.0f / 60.0f);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Runs frames with the fixed delta (or the given one).
    void Step(int frames = 1);
    void StepSeconds(float seconds);
    void StepWithDelta(float delta, int frames = 1);

    // Queue one pointer event for the next frame (no frame is run).
    void TouchDown(glm::vec2 position, int finger = 0);
    void TouchMove(glm::vec2 position, int finger = 0);
    void TouchUp(glm::vec2 position, int finger = 0);
    // A tap: press, one frame, release, one frame.
    void Touch(glm::vec2 position, int finger = 0);
    // Press at from, one frame; `steps` moves to `to`, a frame each; release at to, one frame.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 10, int finger = 0);
    // A key pressed for one frame, then released (one more frame).
    void Key(KeyCode key);

    const std::filesystem::path& dir() const { return _dir; }
    LogCapture log;

private:
    float _delta;
    std::filesystem::path _dir;
};

}  // namespace engine::testing
