// The windowed backend: a resizable SDL window with an accelerated renderer
// (SDL's software renderer for the window when no accelerated one exists).
#pragma once

#include <memory>
#include <string>

#include "engine/render/SdlDevice.h"

struct SDL_Window;

namespace engine {

class WindowDevice : public SdlDevice {
public:
    // Null, with a log line, when the video system or the window cannot start.
    static std::unique_ptr<WindowDevice> Create(const std::string& title, int width, int height);
    ~WindowDevice() override;

    int width() const override;
    int height() const override;
    // Follows a size change of the window (the window itself is resized by its user).
    void Resize(int width, int height) override;
    void Present() override;
    SDL_Window* window() const { return _window; }
    // Whether presenting waits for the display's vertical refresh.
    bool vsync() const { return _vsync; }
    // The window's size in the units of its mouse events.
    void WindowSize(int& width, int& height) const;

private:
    WindowDevice() = default;
    SDL_Window* _window = nullptr;
    bool _vsync = false;
};

}  // namespace engine
