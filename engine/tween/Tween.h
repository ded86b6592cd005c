// A tween: a timeline of small steps. Appended steps run one after the other,
// joined steps run together with the step appended last; intervals wait and
// callbacks run when the timeline reaches them. Whole tweens can be appended or
// joined into another one (a sequence), which then drives them.
//
// The tween's own delay comes before its timeline, and its ease remaps the time
// of the whole timeline (a step that reaches either end of the timeline follows an
// overshooting ease beyond its end values; steps strictly inside are held at theirs).
// Within one Step the steps are visited in the order they were placed.
// Step(dt) advances it by dt seconds; the tween manager calls it once per frame with
// scaled time, or real time after SetUpdate(true), and tests call it directly.
// A tween with a target stops (without its callbacks) once that target is destroyed;
// a step whose own target is destroyed is skipped while the rest runs on.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenStep.h"

namespace engine {

class Tween;
using TweenPtr = std::shared_ptr<Tween>;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    // A new empty tween, not yet run by the manager (see Tweens::Sequence).
    static TweenPtr Create();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    ~Tween();

    // Building. A tween appended or joined into another is driven by it from then on.
    TweenPtr Append(const TweenPtr& child);
    TweenPtr Join(const TweenPtr& child);
    TweenPtr AppendStep(std::unique_ptr<TweenStep> step);
    TweenPtr JoinStep(std::unique_ptr<TweenStep> step);
    TweenPtr AppendInterval(float seconds);
    TweenPtr AppendCallback(Callback fn);

    // Settings.
    TweenPtr SetDelay(float seconds);
    TweenPtr SetEase(Ease ease);
    TweenPtr SetEase(EaseCurve curve);
    // Real time: unaffected by the time scale and by a paused game.
    TweenPtr SetUpdate(bool realTime);
    TweenPtr SetTarget(Object* target);
    TweenPtr OnComplete(Callback fn);

    // Running.
    // Advances by dt seconds; false once the tween has completed or been killed.
    bool Step(float dt);
    // Stops the tween. With complete, it first runs to its end: every remaining
    // step, callback and the completion callback.
    void Kill(bool complete = false);

    bool isActive() const { return !_killed && !_completed; }
    bool isComplete() const { return _completed; }
    bool isNested() const { return _nested; }
    bool realTime() const { return _realTime; }
    float delay() const { return _delay; }
    // Length of the timeline, without the delay.
    float duration() const { return _duration; }
    float fullDuration() const { return _delay + _duration; }
    float elapsed() const { return _elapsed; }
    // The share of the timeline run so far (delay excluded), 0 to 1.
    float ElapsedPercentage() const;
    Object* target() const { return _target.get(); }
    bool hasTarget() const { return _hasTarget; }
    size_t stepCount() const { return _tracks.size(); }

private:
    friend class NestedTweenStep;
    friend class TweenManager;
    Tween() = default;

    struct Track {
        std::unique_ptr<TweenStep> step;
        float start = 0;
        bool begun = false;
        bool ended = false;
        bool applied = false;
        float last = 0;
    };
    TweenPtr Place(std::unique_ptr<TweenStep> step, bool join);
    // Moves to a time since the tween started (delay included).
    void SeekTo(float time, bool toEnd, bool nested);
    void SeekTimeline(float position, bool done);
    float Eased(float t) const { return _curve ? _curve(t) : EaseValue(_ease, t); }

    std::vector<Track> _tracks;
    float _cursor = 0;  // where the last appended step starts (joins go there)
    float _duration = 0;
    float _delay = 0;
    float _elapsed = 0;
    Ease _ease = Ease::Linear;
    EaseCurve _curve;
    bool _realTime = false;
    Ref<Object> _target;
    bool _hasTarget = false;
    Callback _onComplete;
    bool _completed = false;
    bool _killed = false;
    bool _nested = false;
    bool _managed = false;
};

}  // namespace engine
