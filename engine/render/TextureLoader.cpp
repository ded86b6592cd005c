/*
 * Decodes a texture's image file into tightly packed RGBA rows, unless enough pixels are there
 * already. EnsurePixels does the work; a process-wide set of file names remembers each failure, so
 * later calls for that name return false without touching the disk or logging again.
 * ForgetFailures empties the set and so allows another try.
 */
#include "engine/render/TextureLoader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace engine {
namespace {

std::set<std::string>& Failed() {
    static std::set<std::string> f;
    return f;
}

// Judged on the path's text alone: a/../b.png is refused too, although it would end up inside.
bool InsideResources(const std::string& file) {
    std::filesystem::path p(file);
    if (file.empty() || p.is_absolute()) return false;
    for (auto& part : p)
        if (part == "..") return false;
    return true;
}

}  // namespace

bool TextureLoader::EnsurePixels(Texture& t) {
    // Widened before multiplying so that a large size cannot overflow int; 2 by 2 needs 16 bytes.
    if (t.width > 0 && t.height > 0 && t.pixels.size() >= size_t(t.width) * size_t(t.height) * 4) return true;
    if (t.file.empty() || Failed().count(t.file)) return false;
    if (!InsideResources(t.file)) {
        Log::Errorf("texture '{}': image file '{}' is outside the resource folder", t.name(), t.file);
        Failed().insert(t.file);
        return false;
    }
    // The resource folder first, then the images the build generates.
    std::filesystem::path path = Paths::ResourceDir() / t.file;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec) && !Paths::GeneratedResourceDir().empty())
        path = Paths::GeneratedResourceDir() / t.file;
    std::string full = path.string();
    SDL_Surface* loaded = IMG_Load(full.c_str());
    if (!loaded) {
        Log::Errorf("texture '{}': could not read '{}': {}", t.name(), t.file, IMG_GetError());
        Failed().insert(t.file);
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Errorf("texture '{}': could not convert '{}': {}", t.name(), t.file, SDL_GetError());
        Failed().insert(t.file);
        return false;
    }
    t.width = rgba->w;
    t.height = rgba->h;
    t.pixels.resize(size_t(t.width) * size_t(t.height) * 4);
    SDL_LockSurface(rgba);
    // Goes row by row because the surface's pitch may be longer than width * 4 bytes.
    for (int y = 0; y < t.height; ++y)
        std::memcpy(t.pixels.data() + size_t(y) * size_t(t.width) * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch),
                    size_t(t.width) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    // Tells TextureCache that a copy uploaded earlier is out of date.
    ++t.revision;
    return true;
}

void TextureLoader::ForgetFailures() {
    Failed().clear();
}

}  // namespace engine
