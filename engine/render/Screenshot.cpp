/*
 * Reads the device's screen back as RGBA bytes and writes them to a PNG, stopping with a log line
 * and false at the first failure. The render target is switched to the screen and not put back.
 */
#include "engine/render/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <vector>

#include "engine/core/Log.h"

namespace engine {

bool Screenshot::SavePng(RenderDevice& device, const std::string& path) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    device.SetTarget(nullptr);
    if (!device.ReadPixels(rgba, w, h) || w <= 0 || h <= 0) {
        Log::Errorf("screenshot '{}': the picture could not be read", path);
        return false;
    }
    // The surface borrows the vector's memory, so rgba must outlive it.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Log::Errorf("screenshot '{}': {}", path, SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) Log::Errorf("could not write the screenshot '{}': {}", path, IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine
