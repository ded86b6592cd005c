// The window loop's clock and pacing. Each frame is given the real time since
// the previous one (the runtime clamps the game's step to a third of a second,
// so one long frame slows the game only as far as that), and after it the loop
// waits out the rest of the frame's slot at the target frame rate. When the
// display's vertical sync paces presentation the wait only keeps a display
// that does not really wait from running the loop flat out. The clock and the
// sleep are injectable, so tests drive the loop with a fake clock.
#pragma once

#include <functional>

namespace engine {

class FramePacer {
public:
    using Clock = std::function<double()>;      // seconds on a monotonic clock
    using Sleep = std::function<void(double)>;  // seconds to wait
    // The rate used when no target frame rate is set (0 or less).
    static constexpr int kDefaultFrameRate = 60;

    FramePacer();  // the steady clock and a real sleep
    FramePacer(Clock clock, Sleep sleep);

    // Runs one frame with the real time since the last one began (one slot of the
    // target rate for the first frame), then waits for the next slot.
    void RunFrame(const std::function<void(float)>& frame, int targetFrameRate, bool vsync);

    // The parts of RunFrame: the real seconds since the previous call, and the wait.
    float NextDelta(int targetFrameRate);
    void Wait(int targetFrameRate, bool vsync);

    static double PeriodOf(int targetFrameRate) {
        return 1.0 / double(targetFrameRate > 0 ? targetFrameRate : kDefaultFrameRate);
    }

private:
    Clock _clock;
    Sleep _sleep;
    bool _started = false;
    double _last = 0;  // when the current frame began
    double _next = 0;  // when the next frame's slot begins
};

}  // namespace engine
