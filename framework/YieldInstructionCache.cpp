/*
 * Hands out shared wait descriptions, keeping scaled and real-time durations in separate maps
 * because the same number of seconds means a different wait in each.
 */
#include "framework/YieldInstructionCache.h"

namespace QXPackage {

const CachedWait YieldInstructionCache::WaitForEndOfFrame{engine::WaitKind::EndOfFrame, 0};
const CachedWait YieldInstructionCache::WaitForFixedUpdate{engine::WaitKind::FixedStep, 0};

YieldInstructionCache::Cache& YieldInstructionCache::timeInterval() {
    static Cache cache;
    return cache;
}

YieldInstructionCache::Cache& YieldInstructionCache::realTimeInterval() {
    static Cache cache;
    return cache;
}

const CachedWait& YieldInstructionCache::WaitForSeconds(float seconds) {
    // The wait is built only when the key is new. References to unordered_map elements survive
    // rehashing, so earlier callers' references stay valid as entries are added.
    return timeInterval().try_emplace(seconds, engine::WaitKind::Seconds, double(seconds)).first->second;
}

const CachedWait& YieldInstructionCache::WaitForRealSeconds(float seconds) {
    return realTimeInterval()
        .try_emplace(seconds, engine::WaitKind::RealSeconds, double(seconds))
        .first->second;
}

}  // namespace QXPackage
