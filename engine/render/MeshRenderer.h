// Draws a mesh with materials; sorting layer and order decide overlap.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer : public Behaviour {
public:
    static constexpr std::string_view ClassName = "engine.MeshRenderer";
    std::shared_ptr<Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;
    int sortingOrder = 0;
    std::string sortingLayer = "Default";
    // The baked-light map this renderer reads (-1: none) and its scale (x, y) and offset (z, w);
    // kept for the game's lightmap switching, the drawing has no baked light.
    int lightmapIndex = -1;
    glm::vec4 lightmapScaleOffset{1, 1, 0, 0};

    // The first material, copied on first use so that changes stay on this renderer.
    std::shared_ptr<Material> material();
    std::shared_ptr<Material> sharedMaterial() const { return materials.empty() ? nullptr : materials[0]; }

    template <class V>
    void Fields(V& v) {
        v("mesh", mesh);
        v("materials", materials);
        v("sortingOrder", sortingOrder);
        v("sortingLayer", sortingLayer);
    }

private:
    bool _ownMaterial = false;
};

}  // namespace engine
