// The headless backend: SDL's software renderer drawing into a surface in
// memory. Needs no display and no video driver; writes PNG screenshots.
// Triangles drawn on the screen surface go through its own filler
// (SoftwareRaster), which keeps a copy of each texture's pixels for it, and
// a depth buffer for the opaque triangles; render targets are left to SDL.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/SdlDevice.h"

struct SDL_Surface;

namespace engine {

class SoftwareDevice : public SdlDevice {
public:
    SoftwareDevice(int width, int height);
    ~SoftwareDevice() override;

    int width() const override { return _width; }
    int height() const override { return _height; }
    void Resize(int width, int height) override;
    void Present() override {}
    // Writes the screen surface as a PNG file; false (with a log line) on failure.
    bool SavePng(const std::string& path) const;
    bool valid() const { return renderer() != nullptr; }
    void DrawTriangles(const DeviceTexture* texture, const DeviceVertex* vertices, int vertexCount,
                       const int* indices, int indexCount) override;
    bool hasDepthBuffer() const override;
    void ClearDepth() override;
    void DrawTrianglesDepth(const DeviceTexture* texture, const DeviceVertex* vertices, const float* depths,
                            int vertexCount, const int* indices, int indexCount) override;
    std::shared_ptr<DeviceTexture> CreateTexture(int width, int height, const uint8_t* rgba) override;

private:
    struct Pixels {
        std::weak_ptr<DeviceTexture> texture;
        int width = 0, height = 0;
        std::vector<uint8_t> rgba;
        std::vector<uint32_t> argb;
    };
    const Pixels* PixelsOf(const DeviceTexture* texture);
    std::unordered_map<const DeviceTexture*, Pixels> _pixels;

    std::vector<float> _depth;  // one per pixel of the screen surface, rows of the surface's pitch
    void Raster(const DeviceTexture* texture, const DeviceVertex* vertices, const float* depths,
                int vertexCount, const int* indices, int indexCount);
    void Create(int width, int height);
    void Destroy();
    SDL_Surface* _surface = nullptr;
    int _width = 0, _height = 0;
};

}  // namespace engine
