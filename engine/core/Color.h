// An RGBA colour with float channels in 0..1.
#pragma once

#include <string>

namespace engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static Color White() { return {1, 1, 1, 1}; }
    static Color Black() { return {0, 0, 0, 1}; }
    static Color Clear() { return {0, 0, 0, 0}; }
    // "#RRGGBB" or "#RRGGBBAA"; false when the text is not such a colour.
    static bool Parse(const std::string& text, Color& out);
    std::string ToHex() const;
    static Color Lerp(const Color& a, const Color& b, float t);

    bool operator==(const Color& o) const = default;
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
};

}  // namespace engine
