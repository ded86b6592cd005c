// The look of one kind of immediate-mode control: margins, padding, text
// alignment, stretching, where an image sits against the text, font size and
// rich text. Styles are plain values: a tool copies one from the skin and
// changes the copy.
#pragma once

#include <string>

namespace engine {

// Offsets of the four sides, in pixels.
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    RectOffset() = default;
    RectOffset(int l, int r, int t, int b) : left(l), right(r), top(t), bottom(b) {}
    bool operator==(const RectOffset&) const = default;
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

enum class ImagePosition { ImageLeft, ImageAbove, ImageOnly, TextOnly };

struct GUIStyle {
    std::string name;
    RectOffset margin;
    RectOffset padding;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool stretchWidth = false;
    bool stretchHeight = false;
    ImagePosition imagePosition = ImagePosition::ImageLeft;
    int fontSize = 0;  // 0: the skin's font size
    bool richText = false;

    GUIStyle() = default;
    explicit GUIStyle(std::string styleName) : name(std::move(styleName)) {}
    bool operator==(const GUIStyle&) const = default;
};

}  // namespace engine
