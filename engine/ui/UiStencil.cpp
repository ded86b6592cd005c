/*
 * Cuts the screen area outside a canvas stencil into clip rectangles, and tells which materials
 * ask to draw there.
 */
#include "engine/ui/UiStencil.h"

#include <algorithm>

namespace engine {

bool UiStencil::DrawsOutside(const Material* material) {
    if (!material) return false;
    auto it = material->floats.find(CompareProperty);
    return it != material->floats.end() && it->second == CompareNotEqual;
}

std::vector<Rect> UiStencil::Outside(const std::optional<Rect>& stencil, float screenWidth,
                                     float screenHeight) {
    // An empty stencil counts as none, so the whole screen is outside.
    if (!stencil || stencil->width <= 0 || stencil->height <= 0)
        return {Rect{0, 0, screenWidth, screenHeight}};
    // Clamping handles a stencil partly off screen. On a 100 x 50 screen, a 40 x 20 stencil at x
    // -10, y 10 gives x 0 to 30 and y 10 to 30; the left band has no width and add drops it.
    const float x0 = std::clamp(stencil->x, 0.0f, screenWidth);
    const float x1 = std::clamp(stencil->x + stencil->width, 0.0f, screenWidth);
    const float y0 = std::clamp(stencil->y, 0.0f, screenHeight);
    const float y1 = std::clamp(stencil->y + stencil->height, 0.0f, screenHeight);
    std::vector<Rect> out;
    auto add = [&](float x, float y, float w, float h) {
        if (w > 0 && h > 0) out.push_back(Rect{x, y, w, h});
    };
    add(0, 0, screenWidth, y0);                  // below
    add(0, y1, screenWidth, screenHeight - y1);  // above
    add(0, y0, x0, y1 - y0);                     // left
    add(x1, y0, screenWidth - x1, y1 - y0);      // right
    return out;
}

}  // namespace engine
