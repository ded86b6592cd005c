// Wall-clock timers on the update loop: each frame a timer whose end has passed
// (or that was told to skip) completes. A timer with loops left raises
// OnInterCompleteTimer, counts one loop down (a negative count loops for ever)
// and runs another round from where the last one ended; a timer without loops
// left raises OnCompleteTimer and goes. Nothing in the game uses timers yet.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "framework/QXAction.h"
#include "framework/TimerEntity.h"
#include "framework/UpdatableBehaviour.h"

namespace QXPackage {

class Timer : public UpdatableBehaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Timer";

    static inline engine::Ref<Timer> Instance;
    static inline std::optional<std::vector<TimerEntity>> timerEntities;
    static inline QXAction<TimerEntity> OnNewStartTimer;
    static inline QXAction<TimerEntity> OnCompleteTimer;
    static inline QXAction<TimerEntity> OnInterCompleteTimer;

    // Creates "[Timer]", kept across scene loads, when there is no timer service.
    static void InstallTimer();
    // A timer with the id of a present one only adds a loop to it (with stackUp, and
    // while its count is not negative).
    static void InsertTimer(TimerEntity timer, bool stackUp);
    static void RemoveTimer(int id);
    static void SkipTimer(int id);
    static TimerEntity GetTimerEntity(int id);
    // Works out every timer's real span again and announces those that end in the future.
    static void ReplayTimerEntity();

    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
    void OnFixedUpdate(float, float, float, float) override {}
    void OnLateUpdate(float, float, float, float) override {}
};

}  // namespace QXPackage
