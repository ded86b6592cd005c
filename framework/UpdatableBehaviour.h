// Base of components that take their per-frame, per-physics-step and after-frame
// calls from the framework's update loop (UpdatableManager) instead of the
// engine. A component registers when it is enabled (unless paused) and leaves
// when it is disabled or paused; pauses nest and the paused scaled time is kept
// in _pauseTime for subclasses to subtract. Subclasses put their enable and
// disable work into DoOnEnable and DoOnDisable. A component whose destruction
// has been requested is never registered again, and the loop never calls a
// destroyed one.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"

namespace QXPackage {

class UpdatableBehaviour : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.UpdatableBehaviour";

    // Which passes this component takes; set by designers, not changed while registered.
    bool onUpdate = true;
    bool onFixedUpdate = false;
    bool onLateUpdate = false;

    virtual void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime,
                          float currentRealTime) = 0;
    virtual void OnFixedUpdate(float fixedDeltaTime, float fixedTime, float fixedUnscaledDeltaTime,
                               float fixedUnscaledTime) = 0;
    virtual void OnLateUpdate(float deltaTime, float smoothDeltaTime, float currentTime,
                              float currentRealTime) = 0;
    virtual void Pause();
    virtual void Resume();
    // Animators change their playback speed or move their start time.
    virtual void ChangeSpeed([[maybe_unused]] float multiplier) {}
    virtual void ShiftStartTime([[maybe_unused]] float shiftTime) {}
    virtual void DoOnEnable() {}
    virtual void DoOnDisable() {}

    bool IsPaused() const { return _isPaused; }

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v("onUpdate", onUpdate);
        v("onFixedUpdate", onFixedUpdate);
        v("onLateUpdate", onLateUpdate);
        v("_pauseTime", _pauseTime);
        v("_lastPauseTime", _lastPauseTime);
        v("_isPaused", _isPaused);
        v("_pauseDepth", _pauseDepth);
    }

protected:
    float _pauseTime = 0;
    float _lastPauseTime = 0;
    bool _isPaused = false;
    int _pauseDepth = 0;
};

}  // namespace QXPackage
