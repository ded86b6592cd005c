// A saved 3-vector of the unused part records (UnitTransform).
#pragma once

#include <functional>
#include <string_view>

namespace QXPackage::Vorlane {

// A plain value of three floats with component-wise sums, comparison and a hash, plus a few
// constant directions.
struct Coord3D {
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.Coord3D";

    float x = 0, y = 0, z = 0;

    // Only declared here, because the type is still incomplete inside its own body; the constexpr
    // definitions follow the struct.
    static const Coord3D right;
    static const Coord3D left;
    static const Coord3D up;
    static const Coord3D zero;

    constexpr Coord3D operator+(const Coord3D& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Coord3D operator-(const Coord3D& o) const { return {x - o.x, y - o.y, z - o.z}; }
    // Exact, with no tolerance; a NaN component makes a vector unequal even to itself.
    constexpr bool operator==(const Coord3D& o) const { return x == o.x && y == o.y && z == o.z; }
    size_t GetHashCode() const {
        std::hash<float> h;
        // XOR ignores order, so (1, 0, 0) and (0, 1, 0) share a hash and equality must tell them
        // apart.
        return h(x) ^ h(y) ^ h(z);
    }

    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
        v("z", z);
    }
};

inline constexpr Coord3D Coord3D::right{1, 0, 0};
inline constexpr Coord3D Coord3D::left{-1, 0, 0};
inline constexpr Coord3D Coord3D::up{0, 1, 0};
inline constexpr Coord3D Coord3D::zero{0, 0, 0};

}  // namespace QXPackage::Vorlane
