// A float interval that designers set (zoom limits, random lifetimes and speeds)
// with random picks from the shared generator. Nothing keeps min below max.
#pragma once

#include <string_view>

#include <glm/glm.hpp>

namespace QXPackage {

struct Range {
    static constexpr std::string_view ClassName = "QXPackage.Range";

    float min = 0, max = 0;

    Range() = default;
    Range(float min, float max) : min(min), max(max) {}

    float Sum() const { return min + max; }
    float Length() const { return max - min; }
    float Lerp(float t) const;
    // Uniform between min and max, both ends included.
    float PickFloat() const;
    // floor of a pick, clamped to min and then to max - 1, truncated: for whole
    // bounds a value in [min, max - 1]; an interval shorter than 1 gives max - 1.
    int PickInt() const;
    // A pick taken to the nearest whole number, halves to the even neighbour.
    int PickIntRound() const;
    // Three picks, drawn x, then y, then z.
    glm::vec3 PickVector3() const;

    template <class V>
    void Fields(V& v) {
        v("min", min);
        v("max", max);
    }
};

}  // namespace QXPackage
