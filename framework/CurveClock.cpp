#include "framework/CurveClock.h"

#include "engine/core/Random.h"
#include "engine/core/StartupHooks.h"
#include "engine/core/Time.h"

namespace QXPackage::CurveClock {

float Now(bool realtime) {
    return realtime ? engine::Time::realtimeSinceStartup() : engine::Time::time();
}

float LastKeyTime(const engine::AnimationCurve& curve) {
    return curve.keys.empty() ? 0.0f : curve.keys.back().time;
}

namespace {
constexpr uint32_t kLooksSeed = 20261227u;
}

engine::Random& Generator() {
    static engine::Random looks(kLooksSeed);
    return looks;
}

float RandomUpTo(float max) {
    return Generator().Range(0.0f, max);
}

float RandomAround(float halfWidth) {
    return halfWidth == 0 ? 0.0f : Generator().Range(-halfWidth, halfWidth);
}

}  // namespace QXPackage::CurveClock

// Every booted game starts the looks' draws afresh, so that its models come out the
// same whatever an earlier game in this process (a tool, a benchmark) drew.
ENGINE_STARTUP_HOOK(BeforeSceneLoad, QXPackageCurveClockReseed) {
    QXPackage::CurveClock::Generator().Seed(QXPackage::CurveClock::kLooksSeed);
}
