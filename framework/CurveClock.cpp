#include "framework/CurveClock.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace QXPackage::CurveClock {

float Now(bool realtime) {
    return realtime ? engine::Time::realtimeSinceStartup() : engine::Time::time();
}

float LastKeyTime(const engine::AnimationCurve& curve) {
    return curve.keys.empty() ? 0.0f : curve.keys.back().time;
}

engine::Random& Generator() {
    static engine::Random looks(20261227u);
    return looks;
}

float RandomUpTo(float max) {
    return Generator().Range(0.0f, max);
}

float RandomAround(float halfWidth) {
    return halfWidth == 0 ? 0.0f : Generator().Range(-halfWidth, halfWidth);
}

}  // namespace QXPackage::CurveClock
