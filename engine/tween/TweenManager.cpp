/*
 * Keeps the list of running tweens and steps them from a hook in the runtime's tween phase. Add
 * installs the hook when needed and queues the tween; Update steps the list, and Compact then
 * drops finished or nested tweens and takes in the pending ones. While Update runs, the main list
 * is neither grown nor shrunk, which keeps its indexes valid.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

TweenManager& TweenManager::Get() {
    static TweenManager manager;
    return manager;
}

void TweenManager::EnsureHooked() {
    if (!_hookToken.expired()) return;
    // The hook went away with its runtime: what ran there belongs to a world that is gone.
    _tweens.clear();
    _pending.clear();
    // The hook holds the only lasting reference to the token, so the weak pointer expires when the
    // runtime discards the hook.
    auto token = std::make_shared<int>(0);
    _hookToken = token;
    Runtime::Get().AddPhaseHook(FramePhase::Tween, [token] {
        TweenManager::Get().Update(Time::deltaTime(), Time::unscaledDeltaTime());
    });
}

void TweenManager::Add(const TweenPtr& tween) {
    if (!tween || tween->_managed || tween->isNested()) return;
    // Must come before the tween is stored, since hooking anew empties both lists.
    EnsureHooked();
    tween->_managed = true;
    (_updating ? _pending : _tweens).push_back(tween);
}

void TweenManager::Update(float scaledDelta, float realDelta) {
    // A callback that calls Update again must not step the tweens twice.
    if (_updating) return;
    _updating = true;
    // Stepping may add tweens (to _pending) and kill any, but removes none from the list.
    for (size_t i = 0, n = _tweens.size(); i < n; ++i) {
        Tween* t = _tweens[i].get();
        // A tween may have been killed or nested by one stepped earlier in this pass.
        if (t->isActive() && !t->isNested()) t->Step(t->realTime() ? realDelta : scaledDelta);
    }
    _updating = false;
    Compact();
}

void TweenManager::Compact() {
    std::erase_if(_tweens, [](const TweenPtr& t) {
        if (t->isActive() && !t->isNested()) return false;
        t->_managed = false;
        return true;
    });
    for (auto& t : _pending) _tweens.push_back(std::move(t));
    _pending.clear();
}

int TweenManager::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    int count = 0;
    for (auto* list : {&_tweens, &_pending}) {
        // Completing runs callbacks, which may start tweens: walk a copy.
        auto copy = *list;
        for (auto& t : copy)
            if (t->isActive() && !t->isNested() && t->target() == target) {
                t->Kill(complete);
                ++count;
            }
    }
    // Within Update, erasing here would shift the list being walked; Update compacts when it
    // finishes.
    if (!_updating) Compact();
    return count;
}

void TweenManager::KillAll(bool complete) {
    for (auto* list : {&_tweens, &_pending}) {
        // Completion callbacks may add to this list, which would invalidate the loop; tweens they
        // add to it are not killed.
        auto copy = *list;
        for (auto& t : copy)
            if (!t->isNested()) t->Kill(complete);
    }
    if (!_updating) Compact();
}

size_t TweenManager::activeCount() const {
    size_t n = 0;
    for (auto* list : {&_tweens, &_pending})
        for (auto& t : *list)
            if (t->isActive() && !t->isNested()) ++n;
    return n;
}

}  // namespace engine
