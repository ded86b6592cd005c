// An integer 2-vector as saved records hold it (grid positions and sizes).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include <glm/glm.hpp>

namespace QXPackage {

// A plain pair of signed integers that starts at (0, 0).
struct QXVector2Int {
    static constexpr std::string_view ClassName = "QXPackage.QXVector2Int";

    int32_t x = 0, y = 0;

    QXVector2Int() = default;
    QXVector2Int(int32_t x, int32_t y) : x(x), y(y) {}
    explicit QXVector2Int(const glm::ivec2& v) : x(v.x), y(v.y) {}

    static QXVector2Int Zero() { return {0, 0}; }
    static QXVector2Int Negative() { return {-1, -1}; }

    glm::ivec2 Vector() const { return {x, y}; }

    bool operator==(const QXVector2Int& o) const { return x == o.x && y == o.y; }
    bool operator!=(const QXVector2Int& o) const { return !(*this == o); }
    // Packs x into the high 32 bits and y into the low 32, so (1, 2) and (2, 1) give different
    // keys. The cast of y through uint32_t stops a negative y from sign-extending over x: (1, -1)
    // packs to 0x00000001FFFFFFFF.
    size_t GetHashCode() const { return std::hash<uint64_t>{}((uint64_t(uint32_t(x)) << 32) | uint32_t(y)); }

    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
    }
};

}  // namespace QXPackage

// Lets the vector key unordered containers; equal vectors hash alike because both operations use
// exactly x and y.
template <>
struct std::hash<QXPackage::QXVector2Int> {
    size_t operator()(const QXPackage::QXVector2Int& v) const { return v.GetHashCode(); }
};
