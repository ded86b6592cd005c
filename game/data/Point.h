// A hex cell address in the odd-row offset layout: x is the column, y the row.
// Cell centres and neighbours are the world builder's; this is only the value.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace QXPackage::Vorlane {

struct Point {
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.Point";

    int32_t x = 0;
    int32_t y = 0;

    constexpr Point() = default;
    constexpr Point(int32_t px, int32_t py) : x(px), y(py) {}

    static const Point zero;
    static const Point right;
    static const Point left;
    static const Point up;
    static const Point down;

    glm::ivec2 Vector() const { return {x, y}; }
    void SetVector(const glm::ivec2& v) {
        x = v.x;
        y = v.y;
    }

    constexpr Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    constexpr Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
    constexpr Point operator*(int32_t k) const { return {x * k, y * k}; }
    friend constexpr Point operator*(int32_t k, const Point& p) { return p * k; }
    constexpr bool operator==(const Point& o) const = default;

    int32_t GetHashCode() const { return x ^ y; }
    int32_t GetArea() const { return x * y; }
    float SqrMagnitude() const { return float(x * x + y * y); }
    // "(x, y)"
    std::string ToString() const;
    // A key no rule reads; GetPoint never decodes it and gives (0, 0).
    int32_t GetKeyCode() const;
    static Point GetPoint(int32_t key);

    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
    }
};

inline constexpr Point Point::zero{0, 0};
inline constexpr Point Point::right{1, 0};
inline constexpr Point Point::left{-1, 0};
inline constexpr Point Point::up{0, 1};
inline constexpr Point Point::down{0, -1};

inline std::ostream& operator<<(std::ostream& os, const Point& p) {
    return os << p.ToString();
}

}  // namespace QXPackage::Vorlane

template <>
struct std::hash<QXPackage::Vorlane::Point> {
    // Not GetHashCode (x ^ y), which sends whole diagonals of a map to one bucket.
    size_t operator()(const QXPackage::Vorlane::Point& p) const noexcept {
        uint64_t k = (uint64_t(uint32_t(p.x)) << 32) | uint32_t(p.y);
        k ^= k >> 33;
        k *= 0xff51afd7ed558ccdULL;
        k ^= k >> 33;
        return size_t(k);
    }
};
