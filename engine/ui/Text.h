// A UI label of rich text: inline sprite, size and colour tags, line breaks.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace engine {

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class Text : public Behaviour {
public:
    static constexpr std::string_view ClassName = "engine.Text";
    std::string text;
    float fontSize = 36;
    Color color = Color::White();
    TextAlign alignment = TextAlign::Center;
    bool richText = true;
    bool raycastTarget = false;
    // How many characters are shown (-1 for all); typing effects count it up.
    int maxVisibleCharacters = -1;

    void SetText(std::string t) { text = std::move(t); }

    template <class V>
    void Fields(V& v) {
        v("text", text);
        v("fontSize", fontSize);
        v("color", color);
        v("alignment", alignment);
        v("richText", richText);
        v("raycastTarget", raycastTarget);
        v("maxVisibleCharacters", maxVisibleCharacters);
    }
};

}  // namespace engine
