// Shared helpers of the curve animators: the clock they measure on (scaled or
// real time since start, as the update loop hands it out), the length of a
// curve's cycle for random starts, and the fractional part used for gradients.
#pragma once

#include <cmath>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Random.h"

namespace QXPackage::CurveClock {

// Scaled time since start, or real time since start when `realtime`.
float Now(bool realtime);
// The time of the curve's last key, 0 without keys.
float LastKeyTime(const engine::AnimationCurve& curve);
// Uniform in [0, max]. Random starts and spins draw from a generator of their
// own, so that how many models are on screen never shifts the game's rolls.
float RandomUpTo(float max);
// Uniform in [-halfWidth, halfWidth]; 0 without a draw when halfWidth is 0.
float RandomAround(float halfWidth);
engine::Random& Generator();
// Keeps the sign of x, so a negative value evaluates a gradient at its start.
inline float Frac(float x) {
    return std::fmod(x, 1.0f);
}

}  // namespace QXPackage::CurveClock
