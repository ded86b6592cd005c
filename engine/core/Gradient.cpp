/*
 * Blends the colour keys and the alpha keys separately at one clamped position. Locate picks the
 * left key and the right key's share for either list, and Evaluate does the mixing. Keys must
 * stand in rising time order, as nothing here sorts them.
 */
#include "engine/core/Gradient.h"

#include <algorithm>

namespace engine {

namespace {

// The blend position between the keys around t: index of the left key and the share of the right.
template <class K>
void Locate(const std::vector<K>& keys, float t, size_t& left, float& share) {
    left = 0;
    share = 0;
    if (keys.size() < 2 || t <= keys.front().time) return;
    if (t >= keys.back().time) {
        // With no right neighbour, Evaluate uses this key for both ends.
        left = keys.size() - 1;
        return;
    }
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        if (t <= keys[i + 1].time) {
            left = i;
            float span = keys[i + 1].time - keys[i].time;
            // Keys at 0 and 0.5 with t at 0.2 give 0.4.
            share = span > 0 ? (t - keys[i].time) / span : 1;
            return;
        }
    }
}

}  // namespace

Gradient Gradient::Between(const Color& a, const Color& b) {
    Gradient g;
    g.colorKeys = {{a, 0}, {b, 1}};
    g.alphaKeys = {{a.a, 0}, {b.a, 1}};
    return g;
}

Color Gradient::Evaluate(float time) const {
    float t = std::clamp(time, 0.0f, 1.0f);
    Color c = Color::White();
    if (!colorKeys.empty()) {
        size_t i;
        float s;
        Locate(colorKeys, t, i, s);
        Color a = colorKeys[i].color;
        Color b = i + 1 < colorKeys.size() ? colorKeys[i + 1].color : a;
        c = Color::Lerp(a, b, s);
    }
    // Alpha comes from alphaKeys alone; the colour keys' own alpha is dropped.
    c.a = 1;
    if (!alphaKeys.empty()) {
        size_t i;
        float s;
        Locate(alphaKeys, t, i, s);
        float a = alphaKeys[i].alpha;
        float b = i + 1 < alphaKeys.size() ? alphaKeys[i + 1].alpha : a;
        c.a = a + (b - a) * s;
    }
    return c;
}

}  // namespace engine
