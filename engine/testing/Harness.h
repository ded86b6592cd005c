// A headless world for tests: a fresh runtime, private data and config folders,
// a seeded random generator, captured log lines, and frames stepped by hand.
#pragma once

#include <filesystem>

#include "engine/core/Log.h"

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

    const std::filesystem::path& dir() const { return _dir; }
    LogCapture log;

private:
    float _delta;
    std::filesystem::path _dir;
};

}  // namespace engine::testing
