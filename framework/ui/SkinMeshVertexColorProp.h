// The vertex-colour recolouring of MeshVertexColorProp for a skinned model.
// This engine draws skinned models with a mesh renderer, so `skinMesh` is one;
// `alpha` and `color` are the key and colour lists of the direct authoring tool.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "framework/ui/MeshColor.h"

namespace QXPackage {

struct SkinMeshVertexColorProp {
    engine::Ref<engine::MeshRenderer> skinMesh;
    std::shared_ptr<engine::Mesh> mesh;
    std::vector<float> alpha;
    std::vector<engine::Color> color;
    std::vector<MeshColor> defaultColor;

    void UpdateColor();
    void UpdateColor(const std::vector<MeshColor>& colors);

    template <class V>
    void Fields(V& v) {
        v("skinMesh", skinMesh);
        v("mesh", mesh);
        v("alpha", alpha);
        v("color", color);
        v("defaultColor", defaultColor);
    }
};

}  // namespace QXPackage
