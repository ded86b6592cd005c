/*
 * Carries a routine through an await: a routine awaited inside another is linked to it and run at
 * once, while a timed or frame wait is stamped with its starting point for the scheduler to test
 * later.
 */
#include "engine/routines/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

// The exception ends here: the routine counts as done, and one that awaited it resumes as after a
// normal end.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Errorf("routine stopped by an exception: {}", e.what());
    } catch (...) {
        Log::Error("routine stopped by an unknown exception");
    }
}

// Returning false lets the caller go on without suspending, so an inner routine that never waits
// costs no frame. Otherwise the child link stays for the scheduler to follow.
bool Routine::await_suspend(Handle parent) {
    _h.promise().parent = parent;
    parent.promise().child = _h;
    _h.resume();
    if (_h.done()) {
        parent.promise().child = {};
        return false;
    }
    return true;
}

bool RoutineHandle::running() const {
    return _id != 0 && Runtime::Get().routines().IsRunning(_id);
}

namespace detail {
RoutineWait MakeWait(WaitKind kind, double seconds) {
    RoutineWait w;
    w.kind = kind;
    // Fixed-step waits count fixed steps, not frames, so the two numbers must not be compared with
    // each other.
    w.frame = kind == WaitKind::FixedStep ? Runtime::Get().routines().fixedStepCount : Time::frameCount();
    if (kind == WaitKind::Seconds) w.until = double(Time::time()) + seconds;
    if (kind == WaitKind::RealSeconds) w.until = Time::realtimeSinceStartupAsDouble() + seconds;
    return w;
}
}  // namespace detail

}  // namespace engine
