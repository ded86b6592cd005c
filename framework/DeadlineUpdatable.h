// Shared body of the timed one-shot animators: a deadline `destroyTime`
// seconds after a start, on the game clock or on real time, and the test that
// a frame's clock has passed it (strictly later, so an action never fires on
// the frame that reaches the deadline exactly).
#pragma once

#include "framework/CurveClock.h"
#include "framework/UpdatableBehaviour.h"

namespace QXPackage {

class DeadlineUpdatable : public UpdatableBehaviour {
public:
    float destroyTime = 0;
    bool isRealTime = false;
    float endTime = 0;

    void OnFixedUpdate(float, float, float, float) override {}
    void OnLateUpdate(float, float, float, float) override {}

    // The deadline's settings come first in every timed animator's file keys.
    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("destroyTime", destroyTime);
        v("isRealTime", isRealTime);
    }

protected:
    void StartDeadline() { endTime = CurveClock::Now(isRealTime) + destroyTime; }
    bool PastDeadline(float currentTime, float currentRealTime) const {
        return (isRealTime ? currentRealTime : currentTime) > endTime;
    }
};

}  // namespace QXPackage
