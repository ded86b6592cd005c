// The drawing shared by both backends, on an SDL renderer. Subclasses make the
// renderer (for a window or for a software surface) and destroy it.
#pragma once

#include <memory>

#include "engine/render/RenderDevice.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlDevice : public RenderDevice {
public:
    void Clear(const Color& color) override;
    void SetClip(const std::optional<DeviceRect>& clip) override;
    void DrawTriangles(const DeviceTexture* texture, const DeviceVertex* vertices, int vertexCount,
                       const int* indices, int indexCount) override;
    std::shared_ptr<DeviceTexture> CreateTexture(int width, int height, const uint8_t* rgba) override;
    std::shared_ptr<DeviceTexture> CreateTarget(int width, int height) override;
    void SetTarget(const DeviceTexture* target) override;
    bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) override;

    SDL_Renderer* renderer() const { return _renderer; }

protected:
    // Takes over a renderer; Release must run before the renderer is destroyed.
    void Attach(SDL_Renderer* renderer);
    void Release();
    // The render target set now (null: the screen) and the clip rectangle.
    const DeviceTexture* currentTarget() const { return _target; }
    const std::optional<DeviceRect>& currentClip() const { return _clip; }

private:
    SDL_Texture* Native(const DeviceTexture* t) const;
    SDL_Renderer* _renderer = nullptr;
    // Shared with every texture of this renderer; false once the renderer is gone.
    std::shared_ptr<bool> _alive;
    const DeviceTexture* _target = nullptr;
    std::optional<DeviceRect> _clip;
};

}  // namespace engine
