/*
 * Opens an SDL window and records each frame's drawing calls instead of making them at once.
 * Clear, SetClip, SetTarget and DrawTriangles append to _frame; Present compares it with _shown,
 * the last frame drawn, and either skips it or replays it through SdlDevice and swaps the two.
 * Reading pixels back or naming a texture that this window does not track forces the recorded
 * calls out early. From then on the frame is marked sent, and its remaining calls go straight to
 * SdlDevice until Present starts a new one.
 */
#include "engine/render/WindowDevice.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace engine {

bool WindowDevice::SetIcon(const std::string& pngFile) {
    SDL_Surface* icon = IMG_Load(pngFile.c_str());
    if (!icon) {
        Log::Warningf("the window icon {} does not load: {}", pngFile, IMG_GetError());
        return false;
    }
    SDL_SetWindowIcon(_window, icon);
    // SDL keeps its own copy of the icon, so the surface can go at once.
    SDL_FreeSurface(icon);
    return true;
}

// Each failing step undoes the ones before it, in reverse order, so a null result leaves neither a
// window nor a video subsystem reference behind.
std::unique_ptr<WindowDevice> WindowDevice::Create(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Warningf("video could not start: {}", SDL_GetError());
        return nullptr;
    }
    // Without a display SDL falls back to drivers that show nothing; unless asked for, that is no window.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* wanted = std::getenv("SDL_VIDEODRIVER");
    // Setting SDL_VIDEODRIVER to the very driver SDL chose counts as asking for it: with "dummy"
    // in both, creation goes on.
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
    // The second try gives up vertical sync but keeps acceleration; only the third draws in
    // software.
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
    // Asks the renderer what it really got, since any of the three attempts may have made it.
    // Present relies on this flag to decide whether a skipped frame has to wait.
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
    // The frames hold shared textures, so they let go while the renderer still exists. The
    // renderer pointer is fetched before Release and destroyed after it, and the window goes last.
    _frame.Clear();
    _shown.Clear();
    SDL_Renderer* r = renderer();
    Release();
    if (r) SDL_DestroyRenderer(r);
    if (_window) {
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

// Measured in the renderer's output pixels, which can differ from the units of WindowSize; 0
// without a renderer.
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

void WindowDevice::Resize(int, int) {
    // The picture on the screen was made for the old size, so the next Present must draw even if
    // the calls are the same.
    _shownOnScreen = false;
}

void WindowDevice::Frame::Clear() {
    calls.clear();
    vertices.clear();
    indices.clear();
    textures.clear();
    sent = false;
}

bool WindowDevice::Frame::Same(const Frame& other) const {
    // A sent frame no longer holds all its calls, so it never counts as equal. The size checks
    // also make the loop and the vertex comparison below stay within both frames.
    if (sent || other.sent || calls.size() != other.calls.size() ||
        vertices.size() != other.vertices.size() || indices != other.indices)
        return false;
    auto sameClip = [](const std::optional<DeviceRect>& a, const std::optional<DeviceRect>& b) {
        if (a.has_value() != b.has_value()) return false;
        return !a || (a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height);
    };
    for (size_t i = 0; i < calls.size(); ++i) {
        const Call &a = calls[i], &b = other.calls[i];
        // Comparing bytes can only err towards a redraw: 0.0 and -0.0 differ here although they
        // are equal as floats.
        if (a.kind != b.kind || std::memcmp(&a.colour, &b.colour, sizeof(Color)) != 0 ||
            !sameClip(a.clip, b.clip) || a.texture != b.texture || a.serial != b.serial ||
            a.firstVertex != b.firstVertex || a.vertexCount != b.vertexCount ||
            a.firstIndex != b.firstIndex || a.indexCount != b.indexCount)
            return false;
    }
    return vertices.empty() ||
           std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(DeviceVertex)) == 0;
}

std::shared_ptr<DeviceTexture> WindowDevice::Track(std::shared_ptr<DeviceTexture> texture) {
    if (!texture) return texture;
    // Dead entries are swept when the map's size is a multiple of 256, from 256 up, rather than at
    // every creation.
    if (_serials.size() >= 256 && _serials.size() % 256 == 0)
        std::erase_if(_serials, [](const auto& kv) { return kv.second.first.expired(); });
    // Overwrites what a destroyed texture left at the same address; the fresh serial makes Same
    // see the two as different.
    _serials[texture.get()] = {texture, _nextSerial++};
    return texture;
}

std::shared_ptr<DeviceTexture> WindowDevice::CreateTexture(int width, int height, const uint8_t* rgba) {
    return Track(SdlDevice::CreateTexture(width, height, rgba));
}

std::shared_ptr<DeviceTexture> WindowDevice::CreateTarget(int width, int height) {
    return Track(SdlDevice::CreateTarget(width, height));
}

bool WindowDevice::Name(const DeviceTexture* texture, Call& call) {
    call.texture = texture;
    if (!texture) return true;
    auto it = _serials.find(texture);
    auto live = it == _serials.end() ? nullptr : it->second.first.lock();
    // An expired entry locks to null and so counts as unknown, just like an address that was never
    // tracked.
    if (live.get() == texture) {
        call.serial = it->second.second;
        // Checks only the last texture held, which is enough to keep a run of draws with one
        // texture from adding it again and again.
        if (_frame.textures.empty() || _frame.textures.back() != live) _frame.textures.push_back(live);
        return true;
    }
    // Not one of this window's textures: nothing keeps it alive until the frame is presented.
    Send(_frame);
    _frame.Clear();
    _frame.sent = true;
    return false;
}

void WindowDevice::Clear(const Color& color) {
    if (_frame.sent) return SdlDevice::Clear(color);
    Call c;
    c.kind = Call::Clear;
    c.colour = color;
    _frame.calls.push_back(c);
}

void WindowDevice::SetClip(const std::optional<DeviceRect>& clip) {
    if (_frame.sent) return SdlDevice::SetClip(clip);
    Call c;
    c.kind = Call::Clip;
    c.clip = clip;
    _frame.calls.push_back(c);
}

void WindowDevice::SetTarget(const DeviceTexture* target) {
    Call c;
    c.kind = Call::Target;
    if (_frame.sent || !Name(target, c)) return SdlDevice::SetTarget(target);
    _frame.calls.push_back(c);
}

void WindowDevice::DrawTriangles(const DeviceTexture* texture, const DeviceVertex* vertices, int vertexCount,
                                 const int* indices, int indexCount) {
    // Empty draws are dropped before they are recorded, so they neither force a frame out nor make
    // it differ from the last one.
    if (vertexCount <= 0 || indexCount <= 0) return;
    Call c;
    c.kind = Call::Draw;
    if (_frame.sent || !Name(texture, c))
        return SdlDevice::DrawTriangles(texture, vertices, vertexCount, indices, indexCount);
    // The caller's arrays are copied, and indices stay relative to their own call: after a
    // 3-vertex draw, the next has firstVertex 3 and its index 0 still means its own first vertex,
    // because Send passes the array from that offset.
    c.firstVertex = _frame.vertices.size();
    c.vertexCount = size_t(vertexCount);
    c.firstIndex = _frame.indices.size();
    c.indexCount = size_t(indexCount);
    _frame.vertices.insert(_frame.vertices.end(), vertices, vertices + vertexCount);
    _frame.indices.insert(_frame.indices.end(), indices, indices + indexCount);
    _frame.calls.push_back(c);
}

// Leaves the frame as it was, which lets _shown be replayed; a caller sending _frame early has to
// clear it and mark it sent, or Present would draw the calls twice.
void WindowDevice::Send(const Frame& frame) {
    for (const Call& c : frame.calls) switch (c.kind) {
            case Call::Clear:
                SdlDevice::Clear(c.colour);
                break;
            case Call::Clip:
                SdlDevice::SetClip(c.clip);
                break;
            case Call::Target:
                SdlDevice::SetTarget(c.texture);
                break;
            case Call::Draw:
                SdlDevice::DrawTriangles(c.texture, frame.vertices.data() + c.firstVertex, int(c.vertexCount),
                                         frame.indices.data() + c.firstIndex, int(c.indexCount));
                break;
        }
}

bool WindowDevice::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
    // Everything drawn so far has already gone to SDL, so there is nothing to replay before
    // reading.
    if (_frame.sent) {
    } else if (!_frame.calls.empty()) {
        // What this frame has drawn so far, on the target it reads.
        Send(_frame);
        _frame.Clear();
        _frame.sent = true;
    } else if (_shownOnScreen) {
        // After a present the picture is drawn again: the window's buffer may hold another one.
        Send(_shown);
    }
    return SdlDevice::ReadPixels(rgba, width, height);
}

void WindowDevice::Present() {
    if (!renderer()) return;
    // Drawn again at least twice a second, for a window that was covered and shown again.
    constexpr int kMostFramesLeft = 30;
    // Skipping needs a complete frame, a screen that still shows _shown, and fewer than 30 skips
    // in a row; at 60 frames a second, 30 skips last half a second.
    if (!_frame.sent && _shownOnScreen && _framesSinceDrawn < kMostFramesLeft && _frame.Same(_shown)) {
        ++_framesSinceDrawn;
        ++_unchangedFrames;
        _frame.Clear();
        // The present is what waits for the display's refresh: without it, the wait is made here.
        if (_vsync) {
            SDL_DisplayMode mode{};
            const int display = SDL_GetWindowDisplayIndex(_window);
            const int rate =
                display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
                    ? mode.refresh_rate
                    : 60;
            // Whole milliseconds, rounded down: 60 Hz waits 16 ms and 144 Hz waits 6 ms.
            SDL_Delay(Uint32(1000 / rate));
        }
        return;
    }
    // A frame sent early has no recorded calls left, so the Send below does nothing for it and
    // only the present remains.
    const bool whole = !_frame.sent;
    Send(_frame);
    SDL_RenderPresent(renderer());
    _framesSinceDrawn = 0;
    _shownOnScreen = whole;
    // The drawn frame becomes the one to compare with and replay, and its textures stay alive with
    // it. A partly sent frame can serve for neither, so _shown is emptied and, with _shownOnScreen
    // false, the next frame is drawn.
    std::swap(_frame, _shown);
    _frame.Clear();
    if (!whole) _shown.Clear();
}

void WindowDevice::WindowSize(int& width, int& height) const {
    SDL_GetWindowSize(_window, &width, &height);
}

}  // namespace engine
