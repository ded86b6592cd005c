// A colour as saved records hold it: four float channels, stored in place of the
// engine's own colour type.
#pragma once

#include <string_view>

#include "engine/core/Color.h"

namespace QXPackage {

struct QXColor {
    static constexpr std::string_view ClassName = "QXPackage.QXColor";

    float r = 0, g = 0, b = 0, a = 0;

    QXColor() = default;
    QXColor(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}
    explicit QXColor(const engine::Color& c) : r(c.r), g(c.g), b(c.b), a(c.a) {}

    engine::Color Color() const { return {r, g, b, a}; }
    void SetColor(const engine::Color& c) { *this = QXColor(c); }

    template <class V>
    void Fields(V& v) {
        v("r", r);
        v("g", g);
        v("b", b);
        v("a", a);
    }
};

}  // namespace QXPackage
