// A shader by name with named float, colour, vector and texture properties.
// Renderers copy it when a script asks for their own instance.
#pragma once

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace engine {

class Material : public Asset {
public:
    static constexpr std::string_view ClassName = "engine.Material";
    std::string shader = "Unlit";
    Color color = Color::White();
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;
    std::map<std::string, glm::vec4> vectors;
    std::map<std::string, std::shared_ptr<Texture>> textures;
    int renderQueue = 2000;

    float GetFloat(const std::string& n, float fallback = 0) const {
        auto it = floats.find(n);
        return it == floats.end() ? fallback : it->second;
    }
    void SetFloat(const std::string& n, float v) { floats[n] = v; }
    Color GetColor(const std::string& n) const {
        auto it = colors.find(n);
        return it == colors.end() ? Color::White() : it->second;
    }
    void SetColor(const std::string& n, const Color& c) { colors[n] = c; }
    // Tiling and scroll of a texture property, kept as the vector "<name>_ST"
    // (x, y scale; z, w offset). Unset reads as scale (1, 1) and offset (0, 0).
    glm::vec2 GetTextureScale(const std::string& n) const {
        auto it = vectors.find(n + "_ST");
        return it == vectors.end() ? glm::vec2(1, 1) : glm::vec2(it->second.x, it->second.y);
    }
    glm::vec2 GetTextureOffset(const std::string& n) const {
        auto it = vectors.find(n + "_ST");
        return it == vectors.end() ? glm::vec2(0, 0) : glm::vec2(it->second.z, it->second.w);
    }
    void SetTextureScale(const std::string& n, glm::vec2 scale) {
        glm::vec2 offset = GetTextureOffset(n);
        vectors[n + "_ST"] = glm::vec4(scale, offset);
    }
    void SetTextureOffset(const std::string& n, glm::vec2 offset) {
        glm::vec2 scale = GetTextureScale(n);
        vectors[n + "_ST"] = glm::vec4(scale, offset);
    }
    bool HasProperty(const std::string& n) const {
        return floats.count(n) || colors.count(n) || vectors.count(n) || textures.count(n);
    }

    template <class V>
    void Fields(V& v) {
        v("shader", shader);
        v("color", color);
        v("floats", floats);
        v("colors", colors);
        v("vectors", vectors);
        v("textures", textures);
        v("renderQueue", renderQueue);
    }
};

}  // namespace engine
