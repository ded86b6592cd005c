// An authoring command: shifts the first texture coordinates of a renderer's
// mesh by an offset, on a copy of the mesh so that other users keep theirs.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"

namespace QXPackage::Vorlane {

class UVCoodChange : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UVCoodChange";
    engine::Ref<engine::MeshRenderer> _mesh;
    float _xOffset = 0;
    float _yOffset = 0;

    void ChangeUV();

    template <class V>
    void Fields(V& v) {
        v("_mesh", _mesh);
        v("_xOffset", _xOffset);
        v("_yOffset", _yOffset);
    }
};

}  // namespace QXPackage::Vorlane
