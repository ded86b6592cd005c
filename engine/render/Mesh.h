// Triangles with per-vertex positions, normals, colours and texture coordinates
// (UV 0,0 is the bottom left of the texture). Front faces wind clockwise as
// seen from the camera.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/resources/Asset.h"

namespace engine {

class Mesh : public Asset {
public:
    static constexpr std::string_view ClassName = "engine.Mesh";
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<Color> colors;
    std::vector<glm::vec2> uv;
    std::vector<int32_t> triangles;

    void Clear() {
        vertices.clear();
        normals.clear();
        colors.clear();
        uv.clear();
        triangles.clear();
    }
    void RecalculateNormals();

    template <class V>
    void Fields(V& v) {
        v("vertices", vertices);
        v("normals", normals);
        v("colors", colors);
        v("uv", uv);
        v("triangles", triangles);
    }
};

}  // namespace engine
