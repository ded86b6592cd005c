// Routines: coroutines that a behaviour starts and the frame loop resumes. A
// routine waits with co_await on NextFrame, EndOfFrame, NextFixedStep,
// WaitSeconds (scaled time), WaitRealSeconds, WaitUntil or another Routine.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

enum class WaitKind { None, NextFrame, EndOfFrame, FixedStep, Seconds, RealSeconds, Until };

struct RoutineWait {
    WaitKind kind = WaitKind::None;
    int frame = 0;     // frame (or fixed step) in which the wait began
    double until = 0;  // time at which a timed wait ends
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineWait wait;
        Handle child;
        Handle parent;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle h) : _h(h) {}
    Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (_h) _h.destroy();
            _h = std::exchange(o._h, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (_h) _h.destroy();
    }

    bool valid() const { return bool(_h); }
    bool done() const { return !_h || _h.done(); }
    Handle handle() const { return _h; }

    // Awaiting a routine from another runs it at once and resumes the caller when it ends.
    bool await_ready() const noexcept { return done(); }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    Handle _h;
};

// Returned by Behaviour::StartRoutine; identifies the running routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(int id) : _id(id) {}
    int id() const { return _id; }
    bool valid() const { return _id != 0; }
    bool running() const;

private:
    int _id = 0;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
RoutineWait MakeWait(WaitKind kind, double seconds = 0);
}  // namespace detail

inline detail::WaitAwaiter NextFrame() {
    return {detail::MakeWait(WaitKind::NextFrame)};
}
inline detail::WaitAwaiter EndOfFrame() {
    return {detail::MakeWait(WaitKind::EndOfFrame)};
}
inline detail::WaitAwaiter NextFixedStep() {
    return {detail::MakeWait(WaitKind::FixedStep)};
}
inline detail::WaitAwaiter WaitSeconds(double seconds) {
    return {detail::MakeWait(WaitKind::Seconds, seconds)};
}
inline detail::WaitAwaiter WaitRealSeconds(double seconds) {
    return {detail::MakeWait(WaitKind::RealSeconds, seconds)};
}
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    auto w = detail::MakeWait(WaitKind::Until);
    w.condition = std::move(condition);
    return {std::move(w)};
}
inline detail::WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return WaitUntil([c = std::move(condition)] { return !c(); });
}

}  // namespace engine
