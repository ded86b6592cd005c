#include "engine/testing/Harness.h"

#include <atomic>
#include <cmath>
#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/services/Prefs.h"

namespace engine::testing {

Harness::Harness(float frameDelta) : _delta(frameDelta) {
    static std::atomic<int> counter{0};
    _dir = std::filesystem::temp_directory_path() /
           ("vorlane-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(_dir);
    std::filesystem::create_directories(_dir / "data");
    std::filesystem::create_directories(_dir / "config");
    Paths::SetDataDir(_dir / "data");
    Paths::SetConfigDir(_dir / "config");
    Application::setHeadless(true);
    Runtime::Reset();
    Prefs::Reload();
    Random::SetShared(nullptr);
    Random::InitState(12345);
}

Harness::~Harness() {
    Runtime::Reset();
    Random::SetShared(nullptr);
    Prefs::Reload();
    std::error_code ec;
    std::filesystem::remove_all(_dir, ec);
}

void Harness::Step(int frames) { StepWithDelta(_delta, frames); }

void Harness::StepSeconds(float seconds) {
    int frames = int(std::ceil(seconds / _delta - 1e-4f));
    Step(frames);
}

void Harness::StepWithDelta(float delta, int frames) {
    for (int i = 0; i < frames; ++i) Runtime::Get().Frame(delta);
}

}  // namespace engine::testing
