#include "engine/render/SoftwareDevice.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/core/Log.h"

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
}

void SoftwareDevice::Destroy() {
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

bool SoftwareDevice::SavePng(const std::string& path) const {
    if (!_surface) return false;
    if (IMG_SavePNG(_surface, path.c_str()) != 0) {
        Log::Errorf("could not write the screenshot '{}': {}", path, IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
