// An interval between two points of the scene, given by two transforms; points
// between them are taken on their world positions.
#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace QXPackage {

struct RangeAnchor {
    static constexpr std::string_view ClassName = "QXPackage.RangeAnchor";

    engine::Ref<engine::Transform> _startAnchor;
    engine::Ref<engine::Transform> _endAnchor;

    // Straight-line distance between the anchors' world positions.
    float Distance() const;
    // start + clamp(lerpRatio, 0, 1) x (end - start).
    glm::vec3 GetPoint(float lerpRatio) const;

    template <class V>
    void Fields(V& v) {
        v("_startAnchor", _startAnchor);
        v("_endAnchor", _endAnchor);
    }
};

}  // namespace QXPackage
