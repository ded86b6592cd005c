// An idle timer: fires once when no touch has come for _NoEventTimerLength real
// seconds (0 switches it off), then waits for RestartNoTouchTimer.
#pragma once

#include <string_view>

#include "framework/QXAction.h"
#include "framework/UpdatableBehaviour.h"

namespace QXPackage {

class NoTouchTimer : public UpdatableBehaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.NoTouchTimer";

    static inline float _NoEventTimerLength = 0;
    static inline QXAction<> _OnNoEventTimerEnd;
    static inline bool _IsOccurNoEventTimer = false;
    static inline float _recentTouchTime = 0;

    float _timer = -1;

    static void RestartNoTouchTimer();

    void Awake() override { onUpdate = true; }
    void DoOnEnable() override { _IsOccurNoEventTimer = false; }
    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
    void OnFixedUpdate(float, float, float, float) override {}
    void OnLateUpdate(float, float, float, float) override {}
};

}  // namespace QXPackage
