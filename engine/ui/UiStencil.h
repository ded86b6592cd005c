// The canvas' stencil: a mask (engine.Mask) sets the stencil over its rectangle
// for the graphics below it, nested masks over their intersection. A graphic
// whose rendering material asks for the "not equal" comparison (the float
// "_StencilComp" = 6) draws only where the stencil is not set, a hole cut out
// of the masked area; any other graphic below a mask draws inside it. Both
// drawing devices do it with clip rectangles: the outside of the stencil is cut
// into at most four bands.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class UiStencil {
public:
    // The stencil comparisons a material can name ("_StencilComp").
    static constexpr float CompareNotEqual = 6;
    static constexpr const char* CompareProperty = "_StencilComp";

    static bool DrawsOutside(const Material* material);
    // The parts of the screen (origin at the bottom left) outside the stencil, in
    // the order bottom, top, left, right; the whole screen without a stencil and
    // nothing when the stencil covers the screen.
    static std::vector<Rect> Outside(const std::optional<Rect>& stencil, float screenWidth,
                                     float screenHeight);
};

}  // namespace engine
