// Default-colour recolouring of a skinned model (see SkinMeshVertexColorProp).
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "framework/ui/SkinMeshVertexColorProp.h"

namespace QXPackage {

class SkinMeshVertexColor : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.SkinMeshVertexColor";

    SkinMeshVertexColorProp target;

    // Authoring: applies the default colours.
    void UpdateMeshInEditor();

    template <class V>
    void Fields(V& v) {
        v("target", target);
    }
};

}  // namespace QXPackage
