// Two-colour recolouring of a mesh for designers and the game: the key 0.5
// multiplies by the first colour and the key 0.4 by the second.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "framework/ui/MeshVertexColorProp.h"

namespace QXPackage {

class MeshVertexColor : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.MeshVertexColor";
    static constexpr float FirstKey = 0.5f;
    static constexpr float SecondKey = 0.4f;

    MeshVertexColorProp target;

    void UpdateColor(engine::Color color1, engine::Color color2);
    // Authoring: applies the default colours.
    void UpdateMeshInEditor();

    template <class V>
    void Fields(V& v) {
        v("target", target);
    }
};

}  // namespace QXPackage
