// Runs every playing tween once per frame, in the runtime's tween phase (after
// Update and routines, before LateUpdate): scaled tweens with the frame's scaled
// delta, real-time tweens with its real delta. Tweens run in the order they were
// started; a tween started while the tweens are running takes its first step in
// the next frame. When the runtime is reset, tweens of the old world are dropped
// without their callbacks.
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class TweenManager {
public:
    static TweenManager& Get();

    // Starts running a tween (done by the Tweens builders).
    void Add(const TweenPtr& tween);
    // Steps every running tween once; the tween phase calls it with the frame's deltas.
    void Update(float scaledDelta, float realDelta);
    // Kills every running tween whose target is this object; returns how many.
    int Kill(const Object* target, bool complete = false);
    void KillAll(bool complete = false);
    // Running tweens, nested ones not counted.
    size_t activeCount() const;

private:
    TweenManager() = default;
    void EnsureHooked();
    void Compact();

    std::vector<TweenPtr> _tweens;
    std::vector<TweenPtr> _pending;
    bool _updating = false;
    std::weak_ptr<int> _hookToken;
};

}  // namespace engine
