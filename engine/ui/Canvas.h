// The root of a UI tree, drawn over the world in sorting order.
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

    template <class V>
    void Fields(V& v) {
        v("sortingOrder", sortingOrder);
        v("referenceResolution", referenceResolution);
    }
};

}  // namespace engine
