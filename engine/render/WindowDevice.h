// The windowed backend: a resizable SDL window with an accelerated renderer
// (SDL's software renderer for the window when no accelerated one exists).
#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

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
    // A frame is drawn when it is presented, and only when it differs from the
    // frame on the screen: an unchanged frame leaves the window as it is.
    void Present() override;
    void Clear(const Color& color) override;
    void SetClip(const std::optional<DeviceRect>& clip) override;
    void DrawTriangles(const DeviceTexture* texture, const DeviceVertex* vertices, int vertexCount,
                       const int* indices, int indexCount) override;
    void SetTarget(const DeviceTexture* target) override;
    bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) override;
    std::shared_ptr<DeviceTexture> CreateTexture(int width, int height, const uint8_t* rgba) override;
    std::shared_ptr<DeviceTexture> CreateTarget(int width, int height) override;
    // Frames presented without drawing since the window opened.
    uint64_t framesLeftAsTheyWere() const { return _unchangedFrames; }
    SDL_Window* window() const { return _window; }
    // Whether presenting waits for the display's vertical refresh.
    bool vsync() const { return _vsync; }
    // The window's icon from a PNG file; false (logged) when it does not load.
    bool SetIcon(const std::string& pngFile);
    // The window's size in the units of its mouse events.
    void WindowSize(int& width, int& height) const;

private:
    WindowDevice() = default;
    SDL_Window* _window = nullptr;
    bool _vsync = false;

    // The drawing calls of a frame, held until it is presented.
    struct Call {
        enum Kind { Clear, Clip, Draw, Target } kind = Clear;
        Color colour;
        std::optional<DeviceRect> clip;
        const DeviceTexture* texture = nullptr;
        uint64_t serial = 0;  // of the texture: a new one may take a gone one's address
        size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    };
    struct Frame {
        std::vector<Call> calls;
        std::vector<DeviceVertex> vertices;
        std::vector<int> indices;
        std::vector<std::shared_ptr<DeviceTexture>> textures;  // kept alive while the calls name them
        bool sent = false;  // some of it went to SDL already (a read-back, a texture not of this window)
        void Clear();
        bool Same(const Frame& other) const;
    };
    Frame _frame, _shown;
    bool _shownOnScreen = false;  // the window shows _shown
    int _framesSinceDrawn = 0;
    uint64_t _unchangedFrames = 0;
    uint64_t _nextSerial = 1;
    std::unordered_map<const DeviceTexture*, std::pair<std::weak_ptr<DeviceTexture>, uint64_t>> _serials;
    std::shared_ptr<DeviceTexture> Track(std::shared_ptr<DeviceTexture> texture);
    // Makes the calls through SDL.
    void Send(const Frame& frame);
    // The texture as a call names it; false (and the frame so far sent) for one this window did not make.
    bool Name(const DeviceTexture* texture, Call& call);
};

}  // namespace engine
