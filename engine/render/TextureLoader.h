// Fills a texture's pixels from its image file under resources/ or, failing
// that, the folder of generated resources (PNG and the other formats SDL_image
// reads), once, on first use. A missing or unreadable file, or a path that
// leaves the resource folder, is logged once and leaves the texture empty.
#pragma once

#include "engine/render/Texture.h"

namespace engine {

class TextureLoader {
public:
    // True when the texture has pixels afterwards.
    static bool EnsurePixels(Texture& texture);
    static void ForgetFailures();
};

}  // namespace engine
