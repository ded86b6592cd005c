// One recolouring rule for the vertices whose alpha is the key `targetAlpha`:
// method 1 multiplies (twice the source channel times the colour), any other
// replaces the colour; the colour's own alpha is not used.
#pragma once

#include "engine/core/Color.h"

namespace QXPackage {

struct MeshColor {
    float targetAlpha = 0;
    engine::Color color = engine::Color::White();
    int method = 0;

    // The vertices whose source alpha lies this close to the key take the rule.
    static constexpr float KeyTolerance = 0.05f;

    template <class V>
    void Fields(V& v) {
        v("targetAlpha", targetAlpha);
        v("color", color);
        v("method", method);
    }
};

}  // namespace QXPackage
