// A colour gradient over 0..1: colour keys and alpha keys, each blended linearly
// between its neighbours and held flat before the first and after the last key.
// Evaluation clamps the position to [0, 1]. Without keys it is opaque white.
#pragma once

#include <vector>

#include "engine/core/Color.h"

namespace engine {

struct GradientColorKey {
    Color color = Color::White();
    float time = 0;

    template <class V>
    void Fields(V& v) {
        v("color", color);
        v("time", time);
    }
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;

    template <class V>
    void Fields(V& v) {
        v("alpha", alpha);
        v("time", time);
    }
};

class Gradient {
public:
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;

    // Two keys of each kind from a to b.
    static Gradient Between(const Color& a, const Color& b);
    Color Evaluate(float time) const;

    template <class V>
    void Fields(V& v) {
        v("colorKeys", colorKeys);
        v("alphaKeys", alphaKeys);
    }
};

}  // namespace engine
