// One small step of a tween: it waits for its own delay, then runs over its
// duration from the values it finds when it begins. The tween that owns it calls
// Begin once when the step is reached, Apply with the eased progress each time the
// progress changes, and End once when the step has run to its end.
#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class TweenStep {
public:
    virtual ~TweenStep() = default;

    float delay = 0;
    float duration = 0;
    Ease ease = Ease::Linear;
    EaseCurve curve;  // replaces ease when set

    float span() const { return delay + duration; }
    // A step with a target does nothing more once its target has been destroyed.
    void SetTarget(Object* object) {
        _target = object;
        _hasTarget = object != nullptr;
    }
    bool targetLost() const { return _hasTarget && !_target; }
    Object* target() const { return _target.get(); }
    float Eased(float t) const { return curve ? curve(t) : EaseValue(ease, t); }

    virtual void Begin() {}
    // progress is 0 at the start and 1 at the end; beyond when an overshooting ease asks.
    virtual void Apply(float /*progress*/) {}
    virtual void End() {}

private:
    Ref<Object> _target;
    bool _hasTarget = false;
};

}  // namespace engine
