// The saved progress of one mission: its step count, its state (0 in progress,
// 1 complete with the reward not yet taken, 2 a further complete state a store
// may hold, 3 reward taken) and how often it was cleared.
#pragma once

#include <cstdint>
#include <string_view>

namespace QXPackage {

struct MissionState {
    static constexpr std::string_view ClassName = "QXPackage.MissionState";

    int32_t step = 0;
    int32_t state = 0;
    int32_t clearCount = 0;

    MissionState() = default;
    MissionState(int32_t step_, int32_t state_) : step(step_), state(state_) {}

    MissionState IncreaseStep(int32_t add) const {
        MissionState s = *this;
        s.step += add;
        return s;
    }
    MissionState ChangeState(int32_t newState) const {
        MissionState s = *this;
        s.state = newState;
        return s;
    }
    MissionState IncreaseClearCount(int32_t add) const {
        MissionState s = *this;
        s.clearCount += add;
        return s;
    }

    bool operator==(const MissionState&) const = default;

    template <class V>
    void Fields(V& v) {
        v("step", step);
        v("state", state);
        v("clearCount", clearCount);
    }
};

}  // namespace QXPackage
