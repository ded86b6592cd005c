// Full-texture passes done on the CPU: the source is drawn over the whole
// destination through the material's shader (by its name), sampling the
// nearest source pixel. The destination keeps its size (it takes the source's
// when it has none) and its revision is bumped.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace engine {

class Graphics {
public:
    // False (and a log line) without a source picture, a destination or a known shader.
    static bool Blit(Texture* source, RenderTexture* dest, const Material& material);
};

}  // namespace engine
