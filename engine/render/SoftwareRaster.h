// The headless backend's own triangle filler: coloured, optionally textured
// triangles (nearest texel, modulated by the vertex colour) alpha-blended into
// a 32-bit ARGB pixel buffer inside a clip rectangle, by edge functions over
// each triangle's bounding box with the top-left rule, so that triangles that
// share an edge cover each pixel once. Both windings are filled. It does what
// the device interface asks of DrawTriangles with a fraction of the per-pixel
// and per-triangle cost of the general-purpose software renderer. Given a depth
// per vertex and a depth buffer, it also draws depth-tested triangles.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace engine {

struct RasterTarget {
    uint32_t* pixels = nullptr;  // ARGB8888 rows
    int pitch = 0;               // in pixels
    int width = 0, height = 0;
    DeviceRect clip;         // already inside the target
    float* depth = nullptr;  // one value per pixel, same pitch, for depth-tested draws
    // The rows this call may write (a band of the clip, for drawing bands in parallel);
    // a pixel comes out the same whichever band it is drawn in.
    int rowBegin = 0, rowEnd = 1 << 30;
    // The columns it may write, in the same way: a pixel comes out the same whichever
    // window of rows and columns draws it, so that a part of a picture can be drawn again.
    int colBegin = 0, colEnd = 1 << 30;
};

struct RasterTexture {
    const uint8_t* rgba = nullptr;  // RGBA rows from the top
    int width = 0, height = 0;
    // The same texels packed as ARGB8888, if the owner keeps them; made on the fly otherwise.
    const uint32_t* argb = nullptr;
};

class SoftwareRaster {
public:
    // With depths (one per vertex) and a depth buffer in the target, a pixel is drawn only
    // where the triangle is no farther than the buffer, which then takes its depth.
    static void Draw(const RasterTarget& target, const RasterTexture* texture, const DeviceVertex* vertices,
                     int vertexCount, const int* indices, int indexCount, const float* depths = nullptr);
    // RGBA texels as ARGB8888, the form the filler reads.
    static void Pack(const uint8_t* rgba, int width, int height, std::vector<uint32_t>& argb);
};

}  // namespace engine
