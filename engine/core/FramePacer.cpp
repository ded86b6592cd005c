#include "engine/core/FramePacer.h"

#include <chrono>
#include <thread>

namespace engine {

FramePacer::FramePacer()
    : FramePacer(
          [] {
              using namespace std::chrono;
              return duration<double>(steady_clock::now().time_since_epoch()).count();
          },
          [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }) {}

FramePacer::FramePacer(Clock clock, Sleep sleep) : _clock(std::move(clock)), _sleep(std::move(sleep)) {}

float FramePacer::NextDelta(int targetFrameRate) {
    double now = _clock();
    if (!_started) {
        _started = true;
        _last = now;
        _next = now;
        return float(PeriodOf(targetFrameRate));
    }
    double delta = now - _last;
    _last = now;
    return float(delta > 0 ? delta : 0);
}

void FramePacer::Wait(int targetFrameRate, bool vsync) {
    const double period = PeriodOf(targetFrameRate);
    double now = _clock();
    _next += period;
    // A frame that ran past its slot starts the schedule afresh: no burst of short frames to catch up.
    if (_next < now) _next = now;
    // With vertical sync the present call has waited already; a quarter slot of slack
    // keeps this wait from making the loop miss the next refresh.
    double until = vsync ? _next - period * 0.25 : _next;
    if (until > now) _sleep(until - now);
}

void FramePacer::RunFrame(const std::function<void(float)>& frame, int targetFrameRate, bool vsync) {
    frame(NextDelta(targetFrameRate));
    Wait(targetFrameRate, vsync);
}

}  // namespace engine
