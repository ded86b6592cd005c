// A 3-vector as saved records hold it: the position, rotation and scale of a part
// on a saved design. Equality is exact on every component, so that any change of
// a part's placement shows.
#pragma once

#include <string_view>

#include <glm/glm.hpp>

namespace QXPackage {

struct QXVector3 {
    static constexpr std::string_view ClassName = "QXPackage.QXVector3";

    float x = 0, y = 0, z = 0;

    QXVector3() = default;
    QXVector3(float x, float y, float z) : x(x), y(y), z(z) {}
    explicit QXVector3(const glm::vec3& v) : x(v.x), y(v.y), z(v.z) {}

    glm::vec3 Vector() const { return {x, y, z}; }
    void SetVector(const glm::vec3& v) { *this = QXVector3(v); }

    bool operator==(const QXVector3& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const QXVector3& o) const { return !(*this == o); }

    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
        v("z", z);
    }
};

}  // namespace QXPackage
