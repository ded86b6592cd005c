// A label in the 3D world: text, font, size, line spacing and colour. Its
// material is the shared material of the MeshRenderer on the same object.
// The map draws no world labels yet; the localised components set it all the same.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace engine {

class TextMesh : public Behaviour {
public:
    static constexpr std::string_view ClassName = "engine.TextMesh";
    std::string text;
    std::string font;
    int fontSize = 0;
    float characterSize = 1;
    float lineSpacing = 1;
    Color color = Color::White();

    template <class V>
    void Fields(V& v) {
        v("text", text);
        v("font", font);
        v("fontSize", fontSize);
        v("characterSize", characterSize);
        v("lineSpacing", lineSpacing);
        v("color", color);
    }
};

}  // namespace engine
