// A float interval that designers set (zoom limits, scroll margins, random
// lifetimes and speeds) with random picks from the engine's generator. Nothing
// keeps min below max.
#pragma once

#include <glm/glm.hpp>

#include <string_view>

namespace QXPackage {

struct Range {
    static constexpr std::string_view ClassName = "QXPackage.Range";

    float min = 0;
    float max = 0;

    Range() = default;
    Range(float minimum, float maximum) : min(minimum), max(maximum) {}

    float Sum() const { return min + max; }
    float Length() const { return max - min; }
    // min + clamp(t, 0, 1) x (max - min)
    float Lerp(float t) const;
    // Uniform in [min, max], both ends included.
    float PickFloat() const;
    // floor of PickFloat(), raised to min, then lowered to max - 1 (in that
    // order, so an interval shorter than 1 gives max - 1), truncated: 2 to 5
    // gives 2, 3 or 4; 3 to 3.5 always gives 2.
    int PickInt() const;
    // PickFloat() to the nearest integer, halves to the even neighbour.
    int PickIntRound() const;
    // Three PickFloat() draws in the order x, y, z.
    glm::vec3 PickVector3() const;

    template <class V>
    void Fields(V& v) {
        v("min", min);
        v("max", max);
    }
};

}  // namespace QXPackage
