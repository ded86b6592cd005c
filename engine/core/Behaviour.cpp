/*
 * Passes switching, routines and delayed calls on to the Runtime, with this behaviour as their
 * owner. Calls by name are queued with a due time in scaled time, whereas CallLater wraps its
 * function in a routine and so follows the rules for routines.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// The function is taken by value so that it lives in the coroutine's frame; a reference would
// dangle once CallLater returned.
Routine DelayedCall(float delay, bool realTime, std::function<void()> fn) {
    if (realTime)
        co_await WaitRealSeconds(delay);
    else
        co_await WaitSeconds(delay);
    fn();
}
}  // namespace

void Behaviour::setEnabled(bool on) {
    Runtime::Get().SetEnabled(this, on);
}

bool Behaviour::isActiveAndEnabled() const {
    return _enabled && sceneObject() && sceneObject()->activeInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    // A disabled or inactive behaviour gets an empty handle and the routine is dropped, so a
    // function given to CallLater then never runs.
    if (!isActiveAndEnabled()) return {};
    return Runtime::Get().routines().Start(this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    if (handle.valid()) Runtime::Get().routines().Stop(handle.id());
}

void Behaviour::StopAllRoutines() {
    auto& r = Runtime::Get().routines();
    // Delayed calls by name survive, as they are not routines.
    r.StopOwner(this, false);
}

void Behaviour::Invoke(const std::string& method, float delay) {
    // Due at an absolute time: at time 10 a delay of 2 gives 12. Unlike StartRoutine, this does
    // not check here that the behaviour is active.
    Runtime::Get().routines().AddInvoke(this, method, double(Time::time()) + delay, 0);
}

void Behaviour::InvokeRepeating(const std::string& method, float delay, float rate) {
    Runtime::Get().routines().AddInvoke(this, method, double(Time::time()) + delay, rate);
}

void Behaviour::CancelInvoke(const std::string& method) {
    Runtime::Get().routines().CancelInvoke(this, &method);
}
void Behaviour::CancelInvoke() {
    Runtime::Get().routines().CancelInvoke(this, nullptr);
}
bool Behaviour::IsInvoking(const std::string& method) const {
    return Runtime::Get().routines().IsInvoking(this, method);
}

void Behaviour::CallLater(float delay, std::function<void()> fn, bool realTime) {
    StartRoutine(DelayedCall(delay, realTime, std::move(fn)));
}

}  // namespace engine
