/*
 * Rebuilds the inherited line's positions in each LateUpdate from a list of timed points. Expired
 * points go first, then the current position may be added, then the line is written from newest to
 * oldest. Clear, also run on enable, empties both lists.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

ENGINE_REFLECT(TrailRenderer) {
    type.BaseType<LineRenderer>();
}

void TrailRenderer::Clear() {
    _points.clear();
    positions.clear();
}

void TrailRenderer::OnEnable() {
    Clear();
}

void TrailRenderer::LateUpdate() {
    float now = Time::time();
    std::erase_if(_points, [&](const Point& p) { return now - p.born >= time; });
    glm::vec3 at = transform()->position();
    if (emitting && time > 0) {
        float step = std::max(minVertexDistance, 0.0f);
        if (_points.empty() || glm::distance(_points.back().position, at) >= step)
            _points.push_back({at, now});
    }
    // The line runs from the object back to the oldest point, in world space.
    useWorldSpace = true;
    positions.clear();
    if (_points.empty()) return;
    positions.push_back(at);
    // A newest point lying at the object's own position is skipped, since it would give a segment
    // of no length.
    for (auto it = _points.rbegin(); it != _points.rend(); ++it)
        if (it != _points.rbegin() || glm::distance(it->position, at) > 1e-6f)
            positions.push_back(it->position);
    if (positions.size() < 2) positions.clear();
}

}  // namespace engine
