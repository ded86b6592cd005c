#include "engine/render/SoftwareDevice.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/render/SoftwareRaster.h"

namespace engine {

SoftwareDevice::SoftwareDevice(int width, int height) {
    Create(width, height);
}

SoftwareDevice::~SoftwareDevice() {
    Destroy();
}

void SoftwareDevice::Create(int width, int height) {
    _width = std::max(1, width);
    _height = std::max(1, height);
    _surface = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!_surface) {
        Log::Errorf("could not create a {}x{} drawing surface: {}", _width, _height, SDL_GetError());
        return;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(_surface);
    if (!r) {
        Log::Errorf("could not create the software renderer: {}", SDL_GetError());
        return;
    }
    Attach(r);
    _depth.assign(size_t(_surface->pitch / 4) * size_t(_height), std::numeric_limits<float>::infinity());
}

void SoftwareDevice::Destroy() {
    _pixels.clear();
    _depth.clear();
    SDL_Renderer* r = renderer();
    Release();
    if (r) SDL_DestroyRenderer(r);
    if (_surface) SDL_FreeSurface(_surface);
    _surface = nullptr;
}

void SoftwareDevice::Resize(int width, int height) {
    if (width == _width && height == _height) return;
    Destroy();
    Create(width, height);
}

std::shared_ptr<DeviceTexture> SoftwareDevice::CreateTexture(int width, int height, const uint8_t* rgba) {
    auto texture = SdlDevice::CreateTexture(width, height, rgba);
    if (texture && rgba) {
        // Dropping the copies of textures that are gone keeps the table small.
        std::erase_if(_pixels, [](const auto& kv) { return kv.second.texture.expired(); });
        Pixels& p = _pixels[texture.get()];
        p.texture = texture;
        p.width = width;
        p.height = height;
        p.rgba.assign(rgba, rgba + size_t(width) * size_t(height) * 4);
        SoftwareRaster::Pack(rgba, width, height, p.argb);
    }
    return texture;
}

const SoftwareDevice::Pixels* SoftwareDevice::PixelsOf(const DeviceTexture* texture) {
    auto it = _pixels.find(texture);
    if (it == _pixels.end()) return nullptr;
    auto live = it->second.texture.lock();
    return live.get() == texture ? &it->second : nullptr;
}

void SoftwareDevice::DrawTriangles(const DeviceTexture* texture, const DeviceVertex* vertices,
                                   int vertexCount, const int* indices, int indexCount) {
    Raster(texture, vertices, nullptr, vertexCount, indices, indexCount);
}

bool SoftwareDevice::hasDepthBuffer() const {
    return _surface && renderer() && !currentTarget() && !SDL_MUSTLOCK(_surface) && !_depth.empty();
}

void SoftwareDevice::ClearDepth() {
    if (!hasDepthBuffer()) return;
    DeviceRect clip = currentClip().value_or(DeviceRect{0, 0, _width, _height});
    int x0 = std::max(clip.x, 0), y0 = std::max(clip.y, 0);
    int x1 = std::min(clip.x + clip.width, _width), y1 = std::min(clip.y + clip.height, _height);
    const size_t pitch = size_t(_surface->pitch / 4);
    for (int y = y0; y < y1; ++y)
        std::fill(_depth.begin() + ptrdiff_t(size_t(y) * pitch + size_t(x0)),
                  _depth.begin() + ptrdiff_t(size_t(y) * pitch + size_t(x1)),
                  std::numeric_limits<float>::infinity());
}

void SoftwareDevice::DrawTrianglesDepth(const DeviceTexture* texture, const DeviceVertex* vertices,
                                        const float* depths, int vertexCount, const int* indices,
                                        int indexCount) {
    Raster(texture, vertices, hasDepthBuffer() ? depths : nullptr, vertexCount, indices, indexCount);
}

void SoftwareDevice::Raster(const DeviceTexture* texture, const DeviceVertex* vertices, const float* depths,
                            int vertexCount, const int* indices, int indexCount) {
    const Pixels* texels = texture ? PixelsOf(texture) : nullptr;
    if (!_surface || currentTarget() || (texture && !texels) || SDL_MUSTLOCK(_surface)) {
        SdlDevice::DrawTriangles(texture, vertices, vertexCount, indices, indexCount);
        return;
    }
    if (!renderer() || vertexCount <= 0 || indexCount <= 0) return;
    // What SDL has queued goes onto the surface first.
    SDL_RenderFlush(renderer());
    RasterTarget target;
    target.pixels = static_cast<uint32_t*>(_surface->pixels);
    target.pitch = _surface->pitch / 4;
    target.width = _width;
    target.height = _height;
    DeviceRect all{0, 0, _width, _height};
    DeviceRect clip = currentClip().value_or(all);
    int x0 = std::max(clip.x, 0), y0 = std::max(clip.y, 0);
    int x1 = std::min(clip.x + clip.width, _width), y1 = std::min(clip.y + clip.height, _height);
    if (x1 <= x0 || y1 <= y0) return;
    target.clip = {x0, y0, x1 - x0, y1 - y0};
    if (depths) target.depth = _depth.data();
    RasterTexture tex;
    if (texels) tex = {texels->rgba.data(), texels->width, texels->height, texels->argb.data()};
    SoftwareRaster::Draw(target, texels ? &tex : nullptr, vertices, vertexCount, indices, indexCount, depths);
}

bool SoftwareDevice::SavePng(const std::string& path) const {
    if (!_surface) return false;
    if (IMG_SavePNG(_surface, path.c_str()) != 0) {
        Log::Errorf("could not write the screenshot '{}': {}", path, IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
