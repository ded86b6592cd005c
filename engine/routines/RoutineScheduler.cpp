/*
 * Owns the started routines and the delayed calls by method name, and moves them on once per
 * matching phase. Each pass finds the innermost awaited routine of a task, tests its wait and
 * resumes it, then hands control outwards as inner routines end. Stopping only marks an entry;
 * stopped tasks are destroyed once no pass or first stretch is on the stack, which the depth
 * counter tracks.
 */
#include "engine/routines/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    if (!routine.valid()) return {};
    // The task lives on the heap, so the raw pointer stays good when the routine starts others and
    // the vector grows.
    auto task =
        std::make_unique<Task>(Task{_nextId++, Ref<Behaviour>(owner), owner != nullptr, std::move(routine)});
    int id = task->id;
    Task* raw = task.get();
    _tasks.push_back(std::move(task));
    // The first stretch runs at once, as part of the caller.
    ++_depth;
    raw->running = true;
    raw->routine.handle().resume();
    raw->running = false;
    --_depth;
    // A routine that ended in its first stretch still returns its id, and the handle then reports
    // that it is not running.
    if (raw->routine.done() || raw->stopped) {
        raw->stopped = true;
        if (_depth == 0) Compact();
        return RoutineHandle(id);
    }
    return RoutineHandle(id);
}

// A routine that stops itself runs on to its next suspension and is not resumed after that.
void RoutineScheduler::Stop(int id) {
    for (auto& t : _tasks)
        if (t && t->id == id) t->stopped = true;
    if (_depth == 0) Compact();
}

// Tasks whose owner is already gone are stopped too, whoever is asked for. Tasks started without
// an owner are left alone.
void RoutineScheduler::StopOwner(const Behaviour* owner, bool cancelInvokes) {
    for (auto& t : _tasks)
        if (t && t->owned && (t->owner.get() == owner || !t->owner)) t->stopped = true;
    if (cancelInvokes)
        for (auto& inv : _invokes)
            if (inv.ownerKey == owner) inv.cancelled = true;
    if (_depth == 0) Compact();
}

bool RoutineScheduler::IsRunning(int id) const {
    for (auto& t : _tasks)
        if (t && t->id == id) return !t->stopped && !t->routine.done();
    return false;
}

// The due time is on the scaled clock, as an absolute value, and a rate of zero or less means a
// single call. The plain owner pointer serves only for comparing.
void RoutineScheduler::AddInvoke(Behaviour* owner, std::string method, double due, float rate) {
    _invokes.push_back({Ref<Behaviour>(owner), owner, std::move(method), due, rate});
}

// A null method cancels all calls of the owner. Entries are only marked, because this can be
// called from a method that the update pass is invoking.
void RoutineScheduler::CancelInvoke(const Behaviour* owner, const std::string* method) {
    for (auto& inv : _invokes)
        if (inv.ownerKey == owner && (!method || inv.method == *method)) inv.cancelled = true;
}

bool RoutineScheduler::IsInvoking(const Behaviour* owner, const std::string& method) const {
    for (auto& inv : _invokes)
        if (!inv.cancelled && inv.ownerKey == owner && inv.method == method) return true;
    return false;
}

// A wait of zero seconds still lasts until the next frame, because the frame must have moved on as
// well. WaitSeconds(0.5) begun in frame 100 at time 2.0 ends in the first update pass after frame
// 100 with a time of at least 2.5. An end-of-frame wait has no such test, so one begun during
// update ends in the same frame.
bool RoutineScheduler::Ready(const RoutineWait& w, WaitKind phase) const {
    switch (w.kind) {
        case WaitKind::None:
            return phase == WaitKind::NextFrame;
        case WaitKind::NextFrame:
            return phase == WaitKind::NextFrame && Time::frameCount() > w.frame;
        case WaitKind::Seconds:
            return phase == WaitKind::NextFrame && Time::frameCount() > w.frame &&
                   double(Time::time()) >= w.until;
        case WaitKind::RealSeconds:
            return phase == WaitKind::NextFrame && Time::frameCount() > w.frame &&
                   Time::realtimeSinceStartupAsDouble() >= w.until;
        case WaitKind::Until:
            // The condition comes last, so it is not called in the frame where the wait began.
            return phase == WaitKind::NextFrame && Time::frameCount() > w.frame && w.condition &&
                   w.condition();
        case WaitKind::EndOfFrame:
            return phase == WaitKind::EndOfFrame;
        case WaitKind::FixedStep:
            return phase == WaitKind::FixedStep && fixedStepCount > w.frame;
    }
    return false;
}

bool RoutineScheduler::Advance(Task& task) {
    Routine::Handle leaf = task.routine.handle();
    while (leaf.promise().child) leaf = leaf.promise().child;
    // Cleared before resuming, since the resumed code stores its next wait in the same place.
    leaf.promise().wait = {};
    task.running = true;
    leaf.resume();
    // A finished inner routine hands control back to the routine that awaited it.
    while (!task.stopped && leaf.done() && leaf.promise().parent) {
        // If A awaits B and B awaits C, the end of C resumes B, and if B ends too, A resumes in
        // the same call. The link is cut and the parent taken as the new leaf before resuming,
        // because the parent may destroy the finished inner routine or await another.
        Routine::Handle parent = leaf.promise().parent;
        parent.promise().child = {};
        leaf = parent;
        leaf.resume();
    }
    task.running = false;
    return !task.stopped && !task.routine.done();
}

void RoutineScheduler::RunPhase(WaitKind phase) {
    ++_depth;
    // Routines started during the pass land behind this count. They have already run their first
    // stretch and wait for a later pass.
    size_t n = _tasks.size();
    for (size_t i = 0; i < n && i < _tasks.size(); ++i) {
        Task* t = _tasks[i].get();
        if (!t || t->stopped) continue;
        if (t->owned && !t->owner) {
            t->stopped = true;
            continue;
        }
        Routine::Handle leaf = t->routine.handle();
        while (leaf.promise().child) leaf = leaf.promise().child;
        if (!Ready(leaf.promise().wait, phase)) continue;
        if (!Advance(*t)) t->stopped = true;
    }
    --_depth;
    if (_depth == 0) Compact();
}

void RoutineScheduler::RunUpdatePhase() {
    RunPhase(WaitKind::NextFrame);
    // Delayed calls by method name.
    size_t n = _invokes.size();
    // Entries are reached by index and the needed values copied out, because an invoked method may
    // add calls and move the vector's storage.
    for (size_t i = 0; i < n && i < _invokes.size(); ++i) {
        if (_invokes[i].cancelled) continue;
        if (double(Time::time()) < _invokes[i].due) continue;
        Behaviour* owner = _invokes[i].owner.get();
        std::string method = _invokes[i].method;
        // The entry is updated before the call, so a cancel made inside the method holds. The next
        // time builds on the due time, not the current one: due 2.0 with rate 0.5, run at 2.1, is
        // next due at 2.5. An entry runs at most once per pass, so missed calls are caught up one
        // per frame.
        if (_invokes[i].rate > 0) {
            _invokes[i].due += _invokes[i].rate;
        } else {
            _invokes[i].cancelled = true;
        }
        if (!owner) {
            _invokes[i].cancelled = true;
            continue;
        }
        const TypeInfo* type = TypeRegistry::Of(*owner);
        const MethodInfo* m = type ? type->FindMethod(method, {}) : nullptr;
        if (!m) {
            Log::Errorf("Invoke: {} has no method {}", type ? type->name() : std::string("component"),
                        method);
            continue;
        }
        std::vector<Variant> none;
        m->Invoke(owner, none);
    }
    std::erase_if(_invokes, [](const Invocation& i) { return i.cancelled; });
}

void RoutineScheduler::RunFixedPhase() {
    RunPhase(WaitKind::FixedStep);
}

void RoutineScheduler::RunEndOfFramePhase() {
    RunPhase(WaitKind::EndOfFrame);
}

// Dead tasks are first moved aside and the list tidied, so that destructors of a routine's locals
// which call back into the scheduler find no half-erased list.
void RoutineScheduler::Compact() {
    // Finished frames are destroyed here, never while they run.
    std::vector<std::unique_ptr<Task>> dead;
    for (auto& t : _tasks)
        if (t && !t->running && (t->stopped || t->routine.done())) dead.push_back(std::move(t));
    std::erase_if(_tasks, [](const std::unique_ptr<Task>& t) { return !t; });
    dead.clear();
}

// Ids are not restarted, so a handle from before the clear cannot match a later routine.
void RoutineScheduler::Clear() {
    for (auto& t : _tasks) t->stopped = true;
    Compact();
    _tasks.clear();
    _invokes.clear();
    fixedStepCount = 0;
}

size_t RoutineScheduler::count() const {
    size_t n = 0;
    for (auto& t : _tasks)
        if (t && !t->stopped && !t->routine.done()) ++n;
    return n;
}

}  // namespace engine
