// What an immediate-mode control shows: a text, an image and a tooltip.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

struct GUIContent {
    std::string text;
    std::shared_ptr<Texture> image;
    std::string tooltip;

    GUIContent() = default;
    explicit GUIContent(std::string t) : text(std::move(t)) {}
    GUIContent(std::string t, std::shared_ptr<Texture> img, std::string tip)
        : text(std::move(t)), image(std::move(img)), tooltip(std::move(tip)) {}
};

}  // namespace engine
