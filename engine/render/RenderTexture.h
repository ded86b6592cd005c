// A texture that a camera draws into (its targetTexture). Images and materials
// that show it get what the camera drew in this frame. Its pixels live on the
// drawing device; ReadPixels copies them back for tests and captures.
#pragma once

#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

class RenderTexture : public Texture {
public:
    static constexpr std::string_view ClassName = "engine.RenderTexture";
    RenderTexture() = default;
    RenderTexture(int w, int h) {
        width = w;
        height = h;
    }

    // Copies the device's pixels into `pixels` (RGBA rows from the top); false without a device.
    bool ReadPixels();

    template <class V>
    void Fields(V& v) {
        Texture::Fields(v);
    }
};

}  // namespace engine
