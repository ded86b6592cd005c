// A picture: size and RGBA pixels (filled by generators or image files). Code
// that changes the pixels of a texture already drawn bumps its revision.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/resources/Asset.h"

namespace engine {

class Texture : public Asset {
public:
    static constexpr std::string_view ClassName = "engine.Texture";
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // RGBA, rows from the top
    std::string file;             // image file under resources/, loaded on demand
    uint32_t revision = 0;

    template <class V>
    void Fields(V& v) {
        v("width", width);
        v("height", height);
        v("file", file);
    }
};

}  // namespace engine
