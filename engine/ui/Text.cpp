/*
 * Measures a label through TextLayout, with the style taken from its current fields; no result is
 * kept here, so each call asks again.
 */
#include "engine/ui/Text.h"

#include "engine/text/TextLayout.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Text::preferredWidth() const {
    return TextLayout::Measure(text, TextLayout::StyleOf(*this)).x;
}

float Text::preferredHeight() const {
    auto* rt = GetComponent<RectTransform>();
    // The wrap width is 0 without a rectangle or with wrapping off.
    float wrap = rt && wordWrapping ? rt->CanvasRect().width : 0;
    return TextLayout::Measure(text, TextLayout::StyleOf(*this), wrap).y;
}

glm::vec2 Text::GetRenderedValues() const {
    auto* rt = GetComponent<RectTransform>();
    float wrap = rt && wordWrapping ? rt->CanvasRect().width : 0;
    return TextLayout::Measure(text, TextLayout::StyleOf(*this), wrap);
}

int Text::characterCount() const {
    TextStyle s = TextLayout::StyleOf(*this);
    // Changes only this copy of the style, not the label's own limit.
    s.maxVisibleCharacters = 0;
    return TextLayout::Layout(text, s).characterCount;
}

}  // namespace engine
