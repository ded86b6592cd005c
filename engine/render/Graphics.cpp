/*
 * Keeps shaders by name and runs them over pictures on the CPU. Blit makes sure the source has
 * pixels, looks up the material's shader, then computes every destination pixel from the nearest
 * matching source pixel. Its refusals come before the first write to the destination, which is
 * then left as it was.
 */
#include "engine/render/Graphics.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/render/Shader.h"
#include "engine/render/TextureLoader.h"

namespace engine {
namespace {

// Built on first use, so a shader can be registered while other files' globals are still being
// initialised.
std::mutex& ShaderMutex() {
    static std::mutex m;
    return m;
}
std::map<std::string, std::shared_ptr<Shader>>& Shaders() {
    static std::map<std::string, std::shared_ptr<Shader>> shaders;
    return shaders;
}

uint8_t To8(float v) {
    // Adding 0.5 rounds to nearest: 0.5 gives 128. Clamping first keeps the result within a byte.
    return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

void Shader::Register(const std::string& name, PixelProgram program) {
    std::lock_guard lock(ShaderMutex());
    // A repeated name replaces the entry; whoever holds the old shader keeps it alive.
    Shaders()[name] = std::make_shared<Shader>(name, std::move(program));
}

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    {
        // The inner block releases the lock before the error is logged.
        std::lock_guard lock(ShaderMutex());
        if (auto it = Shaders().find(name); it != Shaders().end()) return it->second;
    }
    Log::Errorf("no shader named '{}'", name);
    return nullptr;
}

bool Graphics::Blit(Texture* source, RenderTexture* dest, const Material& material) {
    if (!source || !dest) {
        Log::Error("Blit: no source or no destination texture");
        return false;
    }
    if (!TextureLoader::EnsurePixels(*source)) {
        Log::Errorf("Blit: the source texture '{}' has no picture", source->name());
        return false;
    }
    std::shared_ptr<Shader> shader = Shader::Find(material.shader);
    if (!shader) return false;
    // A destination without a size takes the source's.
    if (dest->width <= 0 || dest->height <= 0) {
        dest->width = source->width;
        dest->height = source->height;
    }
    const int w = dest->width, h = dest->height;
    dest->pixels.assign(size_t(w) * size_t(h) * 4, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Multiplying before dividing keeps the whole-number result useful: from 4 wide to 8
            // wide, x = 5 reads column 5 * 4 / 8 = 2.
            const int sx = std::min(source->width - 1, x * source->width / w);
            const int sy = std::min(source->height - 1, y * source->height / h);
            // Rows lie one after another with 4 bytes per pixel, so the offset is (row * width +
            // column) * 4.
            const uint8_t* s = &source->pixels[(size_t(sy) * size_t(source->width) + size_t(sx)) * 4];
            const Color out =
                shader->Apply(Color{s[0] / 255.0f, s[1] / 255.0f, s[2] / 255.0f, s[3] / 255.0f}, material);
            uint8_t* d = &dest->pixels[(size_t(y) * size_t(w) + size_t(x)) * 4];
            d[0] = To8(out.r);
            d[1] = To8(out.g);
            d[2] = To8(out.b);
            d[3] = To8(out.a);
        }
    // Raised only once the new picture is complete; a refused blit leaves it alone.
    ++dest->revision;
    return true;
}

}  // namespace engine
