/*
 * Measures idle time in real seconds from the last press and raises an event when the limit is
 * reached. The flag, the limit and the last touch time are static, so instances share them.
 */
#include "framework/ui/NoTouchTimer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(NoTouchTimer) {
    type.BaseType<UpdatableBehaviour>();
    type.StaticMethod("RestartNoTouchTimer", &NoTouchTimer::RestartNoTouchTimer);
}

void NoTouchTimer::RestartNoTouchTimer() {
    _IsOccurNoEventTimer = false;
    _recentTouchTime = engine::Time::realtimeSinceStartup();
}

void NoTouchTimer::OnUpdate(float, float, float, float now) {
    if (_IsOccurNoEventTimer || _NoEventTimerLength == 0) {
        _timer = -1;
        return;
    }
    const auto& touches = engine::Input::touches();
    bool touched = std::any_of(touches.begin(), touches.end(),
                               [](const engine::Touch& t) { return t.phase == engine::TouchPhase::Began; });
    if (touched || engine::Input::GetMouseButtonDown(0)) _recentTouchTime = now;
    // With a limit of 30 and a touch at 100, this passes on the first update at 130 or later; a
    // recent time of 0 never fires.
    if (_NoEventTimerLength > 0 && _recentTouchTime > 0 && now - _recentTouchTime >= _NoEventTimerLength) {
        // Set before the event, so a handler that restarts the timer leaves it armed.
        _IsOccurNoEventTimer = true;
        _OnNoEventTimerEnd.Raise();
    }
    _timer = now - _recentTouchTime;
}

}  // namespace QXPackage
