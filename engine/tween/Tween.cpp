/*
 * Builds a timeline of steps and plays it by seeking to a time. Place gives each step its start;
 * Step adds up elapsed time and calls SeekTo, which removes the delay, applies the tween's ease
 * and passes a position to SeekTimeline, where steps begin, apply and end. A nested tween is
 * wrapped in a step whose Apply and End seek the child in the same way. Steps and callbacks can
 * kill the tween while it plays, so the kill flag is checked again after they run.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr float kEps = 1e-6f;

// Waits: nothing to move.
class IntervalStep : public TweenStep {
public:
    explicit IntervalStep(float seconds) { duration = seconds; }
};

// Runs a function when the timeline reaches it.
class CallbackStep : public TweenStep {
public:
    explicit CallbackStep(Tween::Callback fn) : _fn(std::move(fn)) {}
    void End() override {
        if (_fn) _fn();
    }

private:
    Tween::Callback _fn;
};

}  // namespace

// A whole tween driven as one step of another: its delay, timeline and ease
// play inside the step, and its completion callback runs when the step ends.
class NestedTweenStep : public TweenStep {
public:
    explicit NestedTweenStep(TweenPtr child) : _child(std::move(child)) {
        // The child's length is read once, here; a delay or steps given to the child later do not
        // lengthen this step.
        duration = _child->fullDuration();
        if (_child->hasTarget()) SetTarget(_child->target());
    }
    // The nested flag keeps the child from completing here, even at progress 1; End does that.
    void Apply(float progress) override { _child->SeekTo(progress * duration, false, true); }
    void End() override { _child->SeekTo(duration, true, true); }

private:
    TweenPtr _child;
};

TweenPtr Tween::Create() {
    return TweenPtr(new Tween());
}

Tween::~Tween() = default;

TweenPtr Tween::Place(std::unique_ptr<TweenStep> step, bool join) {
    if (!step) return shared_from_this();
    Track t;
    // Appending A (2 s), joining B (3 s) and appending C starts A and B at 0 and C at 3, since the
    // duration is the latest end so far.
    t.start = join ? _cursor : _duration;
    if (!join) _cursor = t.start;
    _duration = std::max(_duration, t.start + step->span());
    t.step = std::move(step);
    _tracks.push_back(std::move(t));
    return shared_from_this();
}

TweenPtr Tween::Append(const TweenPtr& child) {
    if (!child || child.get() == this || child->_nested) {
        Log::Error("a tween can be placed in one other tween only, once");
        return shared_from_this();
    }
    child->_nested = true;
    return Place(std::make_unique<NestedTweenStep>(child), false);
}

TweenPtr Tween::Join(const TweenPtr& child) {
    if (!child || child.get() == this || child->_nested) {
        Log::Error("a tween can be placed in one other tween only, once");
        return shared_from_this();
    }
    child->_nested = true;
    return Place(std::make_unique<NestedTweenStep>(child), true);
}

TweenPtr Tween::AppendStep(std::unique_ptr<TweenStep> step) {
    return Place(std::move(step), false);
}
TweenPtr Tween::JoinStep(std::unique_ptr<TweenStep> step) {
    return Place(std::move(step), true);
}
TweenPtr Tween::AppendInterval(float seconds) {
    return Place(std::make_unique<IntervalStep>(std::max(0.0f, seconds)), false);
}
TweenPtr Tween::AppendCallback(Callback fn) {
    return Place(std::make_unique<CallbackStep>(std::move(fn)), false);
}

TweenPtr Tween::SetDelay(float seconds) {
    _delay = std::max(0.0f, seconds);
    return shared_from_this();
}
TweenPtr Tween::SetEase(Ease ease) {
    _ease = ease;
    // Eased prefers a custom curve, so a leftover one would hide the new ease.
    _curve = nullptr;
    return shared_from_this();
}
TweenPtr Tween::SetEase(EaseCurve curve) {
    _curve = std::move(curve);
    return shared_from_this();
}
TweenPtr Tween::SetUpdate(bool realTime) {
    _realTime = realTime;
    return shared_from_this();
}
TweenPtr Tween::SetTarget(Object* target) {
    _target = target;
    _hasTarget = target != nullptr;
    return shared_from_this();
}
TweenPtr Tween::OnComplete(Callback fn) {
    _onComplete = std::move(fn);
    return shared_from_this();
}

bool Tween::Step(float dt) {
    if (!isActive()) return false;
    if (_hasTarget && !_target) {
        _killed = true;
        return false;
    }
    _elapsed += std::max(0.0f, dt);
    SeekTo(_elapsed, false, false);
    return isActive();
}

void Tween::Kill(bool complete) {
    if (!isActive()) return;
    // A tween whose target is gone is stopped without running to its end, as its callbacks must
    // not fire.
    if (complete && !(_hasTarget && !_target)) {
        _elapsed = std::max(_elapsed, fullDuration());
        SeekTo(_elapsed, true, _nested);
    }
    _killed = true;
}

void Tween::SeekTo(float time, bool toEnd, bool nested) {
    if (_killed || _completed) return;
    // During the delay no step begins, so start values are read only once it is over.
    if (!toEnd && time < _delay) return;
    float r = time - _delay;
    // A nested tween completes when its step ends; until then an overshooting
    // outer ease may carry it past its end.
    bool done = toEnd || (!nested && r >= _duration);
    float position;
    if (done)
        position = _duration;
    else if (r >= _duration)
        position = r;
    else
        position = _duration * Eased(_duration > 0 ? r / _duration : 1.0f);
    SeekTimeline(position, done);
    // A callback in the timeline may have killed the tween; its completion callback must then not
    // run, or not run again after Kill(true).
    if (_killed || !done) return;
    // Set before the callback, so the tween already counts as inactive inside it and cannot
    // complete twice.
    _completed = true;
    if (_onComplete) {
        auto fn = _onComplete;  // the callback may replace or drop it
        fn();
    }
}

void Tween::SeekTimeline(float position, bool done) {
    for (size_t i = 0; i < _tracks.size(); ++i) {
        Track& tr = _tracks[i];
        TweenStep& step = *tr.step;
        float begin = tr.start + step.delay;
        if (!tr.begun) {
            // Steps at the very start begin even at a negative position, which an ease that first
            // pulls back produces.
            if (begin > kEps && position < begin) continue;
            tr.begun = true;
            if (step.targetLost()) continue;
            step.Begin();
        }
        if (step.targetLost()) continue;
        // A step without duration jumps from 0 to 1 once its begin time is reached.
        float u = step.duration > 0 ? (position - begin) / step.duration : (position >= begin ? 1.0f : 0.0f);
        float uc = std::clamp(u, 0.0f, 1.0f);
        float k = step.Eased(uc);
        // Overshooting eases of the whole tween carry the steps at its two ends.
        bool atEnd = tr.start + step.span() >= _duration - kEps;
        // Adds the part of u cut off by the clamp: a 2 s linear step starting at 0, at position
        // -0.2, has u = -0.1 and gets k = -0.1. Inner steps stay at their end values.
        if ((u < 0 && begin <= kEps) || (u > 1 && atEnd)) k += u - uc;
        // The applied flag lets the first Apply through even when k equals the initial last value
        // of 0.
        if (!tr.applied || k != tr.last) {
            tr.applied = true;
            tr.last = k;
            step.Apply(k);
            if (_killed) return;
        }
        // Steps at the end of the timeline end with the tween itself.
        if (uc >= 1.0f && !tr.ended && (done || !atEnd)) {
            // Marked before End, so a callback that calls Kill(true) on this tween does not run
            // the same step again.
            tr.ended = true;
            step.End();
            if (_killed) return;
        }
    }
}

float Tween::ElapsedPercentage() const {
    // An empty timeline has no share to divide, so it reads 0 until completion and 1 after.
    if (_duration <= 0) return _completed ? 1.0f : 0.0f;
    return std::clamp((_elapsed - _delay) / _duration, 0.0f, 1.0f);
}

}  // namespace engine
