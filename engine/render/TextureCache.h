// The device-side copies of engine textures: uploaded on first use, again when
// a texture's revision changes, and in grey for the UI grayscale material.
// A render texture maps to its render target. Entries of textures that are
// gone are dropped by Prune (once a frame).
#pragma once

#include <memory>

#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace engine {

class TextureCache {
public:
    // Null when the texture has no pixels (and is no render texture).
    static std::shared_ptr<DeviceTexture> Get(RenderDevice& device, const std::shared_ptr<Texture>& texture,
                                              bool gray = false);
    // The render target of a render texture, made (again) at its current size.
    static std::shared_ptr<DeviceTexture> Target(RenderDevice& device, const RenderTexture& texture);
    // The device a render texture was last drawn on, for read-back.
    static RenderDevice* TargetDevice(const RenderTexture& texture);
    static void Prune();
    static void Clear();
};

}  // namespace engine
