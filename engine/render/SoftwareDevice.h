// The headless backend: SDL's software renderer drawing into a surface in
// memory. Needs no display and no video driver; writes PNG screenshots.
#pragma once

#include <string>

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

private:
    void Create(int width, int height);
    void Destroy();
    SDL_Surface* _surface = nullptr;
    int _width = 0, _height = 0;
};

}  // namespace engine
