// The root of a UI tree, drawn over the world in sorting order. Canvas units
// scale to the screen from the reference resolution, between matching its width
// (0) and its height (1) on a logarithmic blend; a zero reference keeps one
// unit per pixel. Every enabled canvas is kept in one list, which changes only
// when a canvas is enabled, disabled or destroyed, so that the layout, drawing
// and pointer passes find their canvases without walking the scene.
#pragma once

#include <glm/glm.hpp>

#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class Canvas : public Behaviour {
public:
    static constexpr std::string_view ClassName = "engine.Canvas";
    int sortingOrder = 0;
    glm::vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0.5f;

    Canvas() = default;
    Canvas(const Canvas& other) = default;
    ~Canvas() override;

    float scaleFactor() const;

    void OnEnable() override;
    void OnDisable() override;
    // The enabled canvases, in the order they were enabled (nested ones too).
    static const std::vector<Canvas*>& Enabled();

    template <class V>
    void Fields(V& v) {
        v("sortingOrder", sortingOrder);
        v("referenceResolution", referenceResolution);
        v("matchWidthOrHeight", matchWidthOrHeight);
    }
};

}  // namespace engine
