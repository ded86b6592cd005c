// Authoring tool for a skinned model: a new copy of the source mesh in which
// each vertex keyed by `alpha[i]` takes `color[i]` (with that alpha) replaces
// the renderer's mesh.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "framework/ui/SkinMeshVertexColorProp.h"

namespace QXPackage {

class SkinMeshVertexColorDirect : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.SkinMeshVertexColorDirect";

    SkinMeshVertexColorProp target;

    void UpdateMeshInEditor();
    static void UpdateMesh(SkinMeshVertexColorProp& prop);

    template <class V>
    void Fields(V& v) {
        v("target", target);
    }
};

}  // namespace QXPackage
