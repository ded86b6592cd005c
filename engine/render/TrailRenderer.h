// A ribbon left behind a moving object: after each frame, while emitting, the
// object's position is added when it has moved minVertexDistance from the last
// point, and points older than `time` seconds drop off. Drawn as a line from the
// object (start width and colour) to the oldest point (end). A time of 0 keeps
// no points, so a reused object that jumps leaves no streak.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/LineRenderer.h"

namespace engine {

class TrailRenderer : public LineRenderer {
public:
    static constexpr std::string_view ClassName = "engine.TrailRenderer";
    float time = 5;
    float minVertexDistance = 0.1f;
    bool emitting = true;

    // Drops every point.
    void Clear();
    int pointCount() const { return int(_points.size()); }

    void OnEnable() override;
    void LateUpdate() override;

    template <class V>
    void Fields(V& v) {
        LineRenderer::Fields(v);
        v("time", time);
        v("minVertexDistance", minVertexDistance);
        v("emitting", emitting);
    }

private:
    struct Point {
        glm::vec3 position;
        float born;
    };
    std::vector<Point> _points;  // oldest first
};

}  // namespace engine
