// The triangles of a UI image in device pixels: simple (optionally keeping the
// sprite's aspect), sliced by the sprite's border, or filled horizontally,
// vertically or radially (90, 180, 360 degrees) from its fill origin.
#pragma once

#include <vector>

#include "engine/render/RenderDevice.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ImageGeometry {
public:
    // rect in screen pixels (origin bottom left); screenHeight flips to device rows.
    static void Build(const Image& image, const Rect& rect, float canvasScale, int screenHeight,
                      const Color& color, std::vector<DeviceVertex>& vertices, std::vector<int>& indices);
};

}  // namespace engine
