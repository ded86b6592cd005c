// Keeps the running routines and delayed calls and resumes them in the phases of
// the frame loop. Routines belong to a behaviour and stop with it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

namespace engine {

class Behaviour;

class RoutineScheduler {
public:
    RoutineHandle Start(Behaviour* owner, Routine routine);
    void Stop(int id);
    // Stops the owner's routines and, unless told otherwise, its delayed calls by name.
    void StopOwner(const Behaviour* owner, bool cancelInvokes = true);
    bool IsRunning(int id) const;

    void AddInvoke(Behaviour* owner, std::string method, double due, float rate);
    void CancelInvoke(const Behaviour* owner, const std::string* method);
    bool IsInvoking(const Behaviour* owner, const std::string& method) const;

    // Resume the routines whose wait ends in this phase.
    void RunUpdatePhase();
    void RunFixedPhase();
    void RunEndOfFramePhase();
    void Clear();
    size_t count() const;

    int fixedStepCount = 0;

private:
    struct Task {
        int id;
        Ref<Behaviour> owner;
        bool owned;
        Routine routine;
        bool running = false;
        bool stopped = false;
    };
    struct Invocation {
        Ref<Behaviour> owner;
        const Behaviour* ownerKey;
        std::string method;
        double due;
        float rate;
        bool cancelled = false;
    };
    bool Ready(const RoutineWait& w, WaitKind phase) const;
    // Resumes the innermost awaited routine; returns false when the task is finished.
    bool Advance(Task& task);
    void RunPhase(WaitKind phase);
    void Compact();

    std::vector<std::unique_ptr<Task>> _tasks;
    std::vector<Invocation> _invokes;
    int _nextId = 1;
    int _depth = 0;
};

}  // namespace engine
