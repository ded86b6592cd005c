// Recolours a renderer's mesh by the alpha keys of its source mesh's vertex
// colours. The renderer gets its own copy the first time, so the source asset
// is never changed, and every recolouring starts again from the source's
// colours at the keyed vertices.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "framework/ui/MeshColor.h"

namespace QXPackage {

struct MeshVertexColorProp {
    engine::Ref<engine::MeshRenderer> meshFilter;
    std::shared_ptr<engine::Mesh> mesh;
    std::vector<MeshColor> defaultColor;

    void UpdateColor();
    void UpdateColor(const std::vector<MeshColor>& colors);

    // The recolouring itself, shared with the skinned variants: the renderer's
    // mesh becomes a copy of `source` when it still is the source.
    static void Apply(engine::MeshRenderer* renderer, const std::shared_ptr<engine::Mesh>& source,
                      const std::vector<MeshColor>& colors);

    template <class V>
    void Fields(V& v) {
        v("meshFilter", meshFilter);
        v("mesh", mesh);
        v("defaultColor", defaultColor);
    }
};

}  // namespace QXPackage
