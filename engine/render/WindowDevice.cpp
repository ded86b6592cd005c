#include "engine/render/WindowDevice.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<WindowDevice> WindowDevice::Create(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Warningf("video could not start: {}", SDL_GetError());
        return nullptr;
    }
    // Without a display SDL falls back to drivers that show nothing; unless asked for, that is no window.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* wanted = std::getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(wanted && driver == wanted)) {
        Log::Warningf("no display: SDL found only the '{}' video driver", driver);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Window* w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                     height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!w) {
        Log::Warningf("the window could not open: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Presentation follows the display's refresh where the renderer can do that.
    SDL_Renderer* r = SDL_CreateRenderer(
        w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!r) {
        Log::Infof("no accelerated renderer ({}); drawing the window in software", SDL_GetError());
        r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!r) {
        Log::Warningf("no renderer for the window: {}", SDL_GetError());
        SDL_DestroyWindow(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_RendererInfo info{};
    bool vsync = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    Log::Infof("window opened on the '{}' video driver ({} renderer{})", SDL_GetCurrentVideoDriver(),
               info.name ? info.name : "unknown", vsync ? ", vertical sync" : "");
    // Text entry starts when a screen asks for it.
    SDL_StopTextInput();
    auto device = std::unique_ptr<WindowDevice>(new WindowDevice());
    device->_window = w;
    device->_vsync = vsync;
    device->Attach(r);
    return device;
}

WindowDevice::~WindowDevice() {
    SDL_Renderer* r = renderer();
    Release();
    if (r) SDL_DestroyRenderer(r);
    if (_window) {
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

int WindowDevice::width() const {
    int w = 0, h = 0;
    if (renderer()) SDL_GetRendererOutputSize(renderer(), &w, &h);
    return w;
}

int WindowDevice::height() const {
    int w = 0, h = 0;
    if (renderer()) SDL_GetRendererOutputSize(renderer(), &w, &h);
    return h;
}

void WindowDevice::Resize(int, int) {}

void WindowDevice::Present() {
    if (renderer()) SDL_RenderPresent(renderer());
}

void WindowDevice::WindowSize(int& width, int& height) const {
    SDL_GetWindowSize(_window, &width, &height);
}

}  // namespace engine
