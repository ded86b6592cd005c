/*
 * Implements the drawing calls on an SDL renderer that a subclass creates, hands over through
 * Attach and gives up through Release. Between those two calls the methods work; outside them
 * _renderer is null and they return early. The current target and clip are remembered beside SDL's
 * own state, because clearing, drawing and reading back depend on them. Blending is the resting
 * draw mode, and a method that turns it off turns it on again before returning.
 */
#include "engine/render/SdlDevice.h"

#include <SDL.h>

#include <cstddef>

#include "engine/core/Log.h"

namespace engine {
namespace {

// DrawTriangles hands DeviceVertex arrays to SDL by a plain pointer cast, so size and field
// offsets must match SDL_Vertex exactly.
static_assert(sizeof(DeviceVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DeviceVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DeviceVertex, u) == offsetof(SDL_Vertex, tex_coord));

class SdlTexture : public DeviceTexture {
public:
    SdlTexture(SDL_Texture* t, std::shared_ptr<bool> alive) : texture(t), _alive(std::move(alive)) {}
    ~SdlTexture() override {
        // Destroying an SDL renderer frees its textures too, so a handle that outlives the
        // renderer must not free its texture a second time.
        if (*_alive) SDL_DestroyTexture(texture);
    }
    SDL_Texture* texture;

private:
    std::shared_ptr<bool> _alive;
};

uint8_t Byte(float f) {
    // Clamps to 0..1 and rounds to nearest: 0.5 gives int(127.5 + 0.5) = 128.
    return uint8_t(f <= 0 ? 0 : f >= 1 ? 255 : int(f * 255.0f + 0.5f));
}

}  // namespace

void SdlDevice::Attach(SDL_Renderer* renderer) {
    _renderer = renderer;
    // Each attached renderer gets a fresh flag, so textures made on an earlier one keep seeing
    // their own false.
    _alive = std::make_shared<bool>(true);
    _target = nullptr;
    _clip.reset();
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

void SdlDevice::Release() {
    // Textures hold their own reference to the flag, so they still read false after this device
    // drops its pointer.
    if (_alive) *_alive = false;
    _alive.reset();
    _renderer = nullptr;
    _target = nullptr;
}

SDL_Texture* SdlDevice::Native(const DeviceTexture* t) const {
    // The id is compared before the cast, since only a texture created by this device is known to
    // be an SdlTexture.
    if (!t || t->deviceId != id()) return nullptr;
    return static_cast<const SdlTexture*>(t)->texture;
}

void SdlDevice::Clear(const Color& c) {
    if (!_renderer) return;
    // With blending off, a translucent clear colour replaces the old pixels, alpha included,
    // instead of mixing with them.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
    // SDL_RenderClear ignores the clip rectangle, so a clipped clear has to be a filled rectangle.
    if (_clip) {
        SDL_Rect r{_clip->x, _clip->y, _clip->width, _clip->height};
        SDL_RenderFillRect(_renderer, &r);
    } else {
        SDL_RenderClear(_renderer);
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

void SdlDevice::SetClip(const std::optional<DeviceRect>& clip) {
    if (!_renderer) return;
    _clip = clip;
    if (clip) {
        // SDL gets negative sizes as 0, while _clip keeps the values as given; DrawTriangles
        // therefore tests for <= 0.
        SDL_Rect r{clip->x, clip->y, clip->width < 0 ? 0 : clip->width, clip->height < 0 ? 0 : clip->height};
        SDL_RenderSetClipRect(_renderer, &r);
    } else {
        SDL_RenderSetClipRect(_renderer, nullptr);
    }
}

void SdlDevice::DrawTriangles(const DeviceTexture* texture, const DeviceVertex* v, int n, const int* idx,
                              int count) {
    if (!_renderer || n <= 0 || count <= 0) return;
    if (_clip && (_clip->width <= 0 || _clip->height <= 0)) return;
    SDL_Texture* t = texture ? Native(texture) : nullptr;
    // Untextured opaque runs are drawn without blending: the software renderer
    // then fills them straight into the target instead of blending each
    // triangle through a scratch surface of its own. (Its textured path is
    // faster with blending on, so textures keep it.)
    bool opaque = t == nullptr;
    // Looks at all n vertices, whether indexed or not; a single alpha of 254 keeps blending on for
    // the whole batch.
    for (int i = 0; opaque && i < n; ++i) opaque = v[i].a == 255;
    if (opaque) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    if (SDL_RenderGeometry(_renderer, t, reinterpret_cast<const SDL_Vertex*>(v), n, idx, count) != 0) {
        // The counter is static, so at most three warnings appear per process, not per device or
        // per frame.
        static int reported = 0;
        if (reported++ < 3) Log::Warningf("drawing triangles failed: {}", SDL_GetError());
    }
    if (opaque) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

std::shared_ptr<DeviceTexture> SdlDevice::CreateTexture(int w, int h, const uint8_t* rgba) {
    if (!_renderer || w <= 0 || h <= 0) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) {
        Log::Errorf("could not create a {}x{} texture: {}", w, h, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // Rows are tightly packed at four bytes a pixel, so rgba must hold w * h * 4 bytes. With null
    // nothing is uploaded.
    if (rgba) SDL_UpdateTexture(t, nullptr, rgba, w * 4);
    auto out = std::make_shared<SdlTexture>(t, _alive);
    out->width = w;
    out->height = h;
    out->deviceId = id();
    return out;
}

// The new target's pixels are not cleared here, so the caller should clear it before relying on
// its contents.
std::shared_ptr<DeviceTexture> SdlDevice::CreateTarget(int w, int h) {
    if (!_renderer || w <= 0 || h <= 0) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) {
        Log::Errorf("could not create a {}x{} render target: {}", w, h, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    auto out = std::make_shared<SdlTexture>(t, _alive);
    out->width = w;
    out->height = h;
    out->deviceId = id();
    return out;
}

void SdlDevice::SetTarget(const DeviceTexture* target) {
    if (!_renderer) return;
    SDL_Texture* t = target ? Native(target) : nullptr;
    // A target from another device is refused, and the previous target and clip stay in force.
    if (target && !t) return;
    SDL_SetRenderTarget(_renderer, t);
    // Only the raw pointer is kept and ReadPixels dereferences it, so the target must stay alive
    // until another one is set.
    _target = target;
    // A clip belongs to the target it was set for; callers set theirs again after each switch.
    _clip.reset();
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

bool SdlDevice::ReadPixels(std::vector<uint8_t>& rgba, int& w, int& h) {
    if (!_renderer) return false;
    if (_target) {
        w = _target->width;
        h = _target->height;
    } else if (SDL_GetRendererOutputSize(_renderer, &w, &h) != 0) {
        return false;
    }
    // The buffer is resized to fit whatever it held before. SDL converts to RGBA order, so targets
    // stored as ARGB read back the same way as the screen.
    rgba.assign(size_t(w) * size_t(h) * 4, 0);
    SDL_Rect all{0, 0, w, h};
    if (SDL_RenderReadPixels(_renderer, &all, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) != 0) {
        Log::Errorf("reading pixels failed: {}", SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
