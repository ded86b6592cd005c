// Shared wait objects for routines, so that a routine that waits the same
// duration every frame does not make a new one each time. A cached wait is a
// description (kind and duration); its end time is taken when it is awaited:
//   co_await YieldInstructionCache::WaitForRealSeconds(0.5f);
// Every caller asking for the same duration (exact float equality) gets the same
// object; entries are never removed.
#pragma once

#include <cstddef>
#include <functional>
#include <unordered_map>

#include "engine/routines/Routine.h"

namespace QXPackage {

class CachedWait {
public:
    CachedWait(engine::WaitKind kind, double seconds) : _kind(kind), _seconds(seconds) {}
    engine::WaitKind kind() const { return _kind; }
    double seconds() const { return _seconds; }
    engine::detail::WaitAwaiter operator co_await() const {
        return {engine::detail::MakeWait(_kind, _seconds)};
    }

private:
    engine::WaitKind _kind;
    double _seconds;
};

class YieldInstructionCache {
public:
    // Keys are equal when the floats are exactly equal; the hash is the float's own.
    struct FloatComparer {
        bool operator()(float x, float y) const { return x == y; }
        size_t operator()(float f) const { return std::hash<float>{}(f); }
    };

    static const CachedWait WaitForEndOfFrame;
    static const CachedWait WaitForFixedUpdate;
    // Scaled time.
    static const CachedWait& WaitForSeconds(float seconds);
    static const CachedWait& WaitForRealSeconds(float seconds);

private:
    using Cache = std::unordered_map<float, CachedWait, FloatComparer, FloatComparer>;
    static Cache& timeInterval();
    static Cache& realTimeInterval();
};

}  // namespace QXPackage
