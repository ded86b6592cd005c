// A component that can be switched on and off and takes per-frame calls, routines
// and delayed calls. Its routines stop when it is disabled or destroyed.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class Routine;
class RoutineHandle;

class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) = default;

    bool enabled() const { return _enabled; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool isBehaviour() const override { return true; }

    // Runs the routine at once up to its first wait; it then resumes from the frame loop.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Calls a registered public method without parameters by name after a delay in scaled seconds.
    void Invoke(const std::string& method, float delay);
    void InvokeRepeating(const std::string& method, float delay, float rate);
    void CancelInvoke(const std::string& method);
    void CancelInvoke();
    bool IsInvoking(const std::string& method) const;
    // Calls a function after a delay; stopped with the other routines of this behaviour.
    void CallLater(float delay, std::function<void()> fn, bool realTime = false);

private:
    friend class Runtime;
    friend class ObjectBuilder;
    bool _enabled = true;
};

}  // namespace engine
