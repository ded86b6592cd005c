/*
 * Converts colours to and from hex text and blends them. Parse writes its result only once every
 * digit has been read, so a failure leaves the caller's colour as it was. ToHex writes all four
 * channels, alpha included.
 */
#include "engine/core/Color.h"

#include <cmath>
#include <cstdio>

namespace engine {

bool Color::Parse(const std::string& text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    // Alpha starts at 255, so six digits give an opaque colour: "#FF8000" yields 255, 128, 0, 255.
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t k = 0; k < (text.size() - 1) / 2; ++k) {
        unsigned x = 0;
        for (int d = 0; d < 2; ++d) {
            char c = text[1 + k * 2 + d];
            x <<= 4;
            if (c >= '0' && c <= '9')
                x |= unsigned(c - '0');
            else if (c >= 'a' && c <= 'f')
                x |= unsigned(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                x |= unsigned(c - 'A' + 10);
            else
                return false;
        }
        v[k] = x;
    }
    out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
    return true;
}

std::string Color::ToHex() const {
    // fmax ignores a NaN operand, so a NaN channel becomes 0. A channel of 0.5 gives 127.5, which
    // rounds to 128, written "80".
    auto b = [](float f) { return unsigned(std::lround(std::fmin(1.0f, std::fmax(0.0f, f)) * 255.0f)); };
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", b(r), b(g), b(this->b), b(a));
    return buf;
}

Color Color::Lerp(const Color& x, const Color& y, float t) {
    t = std::fmin(1.0f, std::fmax(0.0f, t));
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

}  // namespace engine
