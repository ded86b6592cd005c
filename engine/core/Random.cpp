/*
 * Draws numbers from a Mersenne Twister and picks which generator is shared.
 */
#include "engine/core/Random.h"

namespace engine {

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widening first keeps the subtraction from overflowing int; Range(5, 8) has span 3 and yields
    // 5 to 7.
    uint64_t span = uint64_t(int64_t(max) - int64_t(min));
    return int(int64_t(min) + int64_t(uint64_t(_gen()) % span));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    return float(_gen()) / float(std::mt19937::max());
}

namespace {
Random* g_replacement = nullptr;
}

Random& Random::Shared() {
    static Random shared;
    return g_replacement ? *g_replacement : shared;
}

// The caller keeps ownership and must restore nullptr before the replacement dies.
void Random::SetShared(Random* replacement) {
    g_replacement = replacement;
}

}  // namespace engine
