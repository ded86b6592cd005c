// A seedable pseudo-random generator. The shared instance serves game code;
// tests seed it (or inject their own) so that runs repeat.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(uint32_t seed = 5489u) : _gen(seed) {}
    virtual ~Random() = default;

    void Seed(uint32_t seed) { _gen.seed(seed); }
    // An integer in [min, max); min when max <= min.
    virtual int Range(int min, int max);
    // A float in [min, max].
    float Range(float min, float max);
    // A float in [0, 1].
    virtual float Value();

    static Random& Shared();
    static void InitState(uint32_t seed) { Shared().Seed(seed); }
    // Puts a test's own generator in place of the shared one; nullptr restores it.
    static void SetShared(Random* replacement);

private:
    std::mt19937 _gen;
};

}  // namespace engine
