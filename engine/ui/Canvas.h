// The root of a UI tree, drawn over the world in sorting order. Canvas units
// scale to the screen from the reference resolution, between matching its width
// (0) and its height (1) on a logarithmic blend; a zero reference keeps one
// unit per pixel.
#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "engine/core/Behaviour.h"

namespace engine {

class Canvas : public Behaviour {
public:
    static constexpr std::string_view ClassName = "engine.Canvas";
    int sortingOrder = 0;
    glm::vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0.5f;

    float scaleFactor() const;

    template <class V>
    void Fields(V& v) {
        v("sortingOrder", sortingOrder);
        v("referenceResolution", referenceResolution);
        v("matchWidthOrHeight", matchWidthOrHeight);
    }
};

}  // namespace engine
