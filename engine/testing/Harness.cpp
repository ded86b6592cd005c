/*
 * Gives a test its own folders and freshly reset engine state, then drives the runtime by hand.
 * All stepping ends in StepWithDelta, and the touch and key helpers queue input that the following
 * frame picks up. The state it resets is shared by the process, so harnesses should not overlap.
 */
#include "engine/testing/Harness.h"

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/AppIdentity.h"
#include "engine/core/Application.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Resources.h"
#include "engine/services/Analytics.h"
#include "engine/services/GameServices.h"
#include "engine/services/Prefs.h"
#include "engine/ui/EventSystem.h"

namespace engine::testing {

Harness::Harness(float frameDelta) : _delta(frameDelta) {
    static std::atomic<int> counter{0};
    // The process id separates concurrent test programs, and the counter separates harnesses
    // within one program.
    _dir =
        std::filesystem::temp_directory_path() / (AppIdentity::Current().folderName + "-test-" +
                                                  std::to_string(getpid()) + "-" + std::to_string(counter++));
    // Clears what an earlier process with the same id may have left behind.
    std::filesystem::remove_all(_dir);
    std::filesystem::create_directories(_dir / "data");
    std::filesystem::create_directories(_dir / "config");
    Paths::SetDataDir(_dir / "data");
    Paths::SetConfigDir(_dir / "config");
    Application::setHeadless(true);
    Runtime::Reset();
    // Comes after SetConfigDir, so that the next access reads from the private folder and not from
    // values held in memory.
    Prefs::Reload();
    Random::SetShared(nullptr);
    // A fixed seed makes random results repeatable from test to test.
    Random::InitState(12345);
    Input::Reset();
    EventSystem::Reset();
    RenderSettings::Reset();
    Physics::ResetContacts();
    Physics::autoSimulation = true;
    Physics::broadPhase = true;
    GameServices::ResetState();
    Analytics::ResetState();
}

Harness::~Harness() {
    Runtime::Reset();
    Input::Reset();
    EventSystem::Reset();
    RenderSettings::Reset();
    Random::SetShared(nullptr);
    Prefs::Reload();
    GameServices::ResetState();
    Analytics::ResetState();
    std::error_code ec;
    // The error_code overload keeps a failed cleanup from throwing out of the destructor.
    std::filesystem::remove_all(_dir, ec);
}

void Harness::Step(int frames) {
    StepWithDelta(_delta, frames);
}

void Harness::StepSeconds(float seconds) {
    // Rounds up to whole frames. The small subtraction absorbs float error: at 1/60, half a second
    // gives 30 frames even if the quotient lands just above 30, while 0.51 seconds gives 31.
    int frames = int(std::ceil(seconds / _delta - 1e-4f));
    Step(frames);
}

void Harness::StepWithDelta(float delta, int frames) {
    for (int i = 0; i < frames; ++i) Runtime::Get().Frame(delta);
}

void Harness::TouchDown(glm::vec2 p, int finger) {
    Input::QueuePointerDown(finger, p);
}
void Harness::TouchMove(glm::vec2 p, int finger) {
    Input::QueuePointerMove(finger, p);
}
void Harness::TouchUp(glm::vec2 p, int finger) {
    Input::QueuePointerUp(finger, p);
}

void Harness::Touch(glm::vec2 p, int finger) {
    TouchDown(p, finger);
    Step();
    TouchUp(p, finger);
    Step();
}

// The moves are evenly spaced and the last lands exactly on the target. Ten steps take 12 frames,
// counting press and release; with 0 steps there is no move, only press and release.
void Harness::Drag(glm::vec2 from, glm::vec2 to, int steps, int finger) {
    TouchDown(from, finger);
    Step();
    for (int i = 1; i <= steps; ++i) {
        TouchMove(from + (to - from) * (float(i) / float(std::max(1, steps))), finger);
        Step();
    }
    TouchUp(to, finger);
    Step();
}

void Harness::Key(KeyCode key) {
    Input::QueueKey(key, true);
    Step();
    Input::QueueKey(key, false);
    Step();
}

}  // namespace engine::testing
