// A UI label of rich text: inline sprite, size and colour tags, line breaks
// (engine/text/RichText.h has the tags). It wraps at its rectangle's width when
// word wrapping is on; its preferred size is the rendered bounds of its text.
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {

// Nine positions in a rectangle; labels and layout groups align by them.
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
    bool wordWrapping = true;
    float lineSpacing = 0;  // hundredths of the font size added between lines
    // The sprite asset of <sprite name=x> tags; the text settings' default when null.
    std::shared_ptr<SpriteAtlas> spriteAsset;
    // The font a language asks for (a font resource name; empty for the default
    // chain) and its material. Characters the font lacks come from the chain.
    std::string font;
    std::shared_ptr<Material> fontMaterial;
    // Shrinks the text to fit its rectangle, from resizeTextMaxSize down.
    bool resizeTextForBestFit = false;
    float resizeTextMaxSize = 40;
    // Small capitals (a style some languages' labels ask for).
    bool smallCaps = false;

    void SetText(std::string t) { text = std::move(t); }
    // The rendered bounds of the whole text in canvas units (unwrapped width; height wrapped at the rect).
    float preferredWidth() const;
    float preferredHeight() const;
    glm::vec2 GetRenderedValues() const;
    // Characters and sprites of the text without its tags.
    int characterCount() const;

    template <class V>
    void Fields(V& v) {
        v("text", text);
        v("fontSize", fontSize);
        v("color", color);
        v("alignment", alignment);
        v("richText", richText);
        v("raycastTarget", raycastTarget);
        v("maxVisibleCharacters", maxVisibleCharacters);
        v("wordWrapping", wordWrapping);
        v("lineSpacing", lineSpacing);
        v("spriteAsset", spriteAsset);
        v("font", font);
        v("fontMaterial", fontMaterial);
        v("resizeTextForBestFit", resizeTextForBestFit);
        v("resizeTextMaxSize", resizeTextMaxSize);
        v("smallCaps", smallCaps);
    }
};

}  // namespace engine
