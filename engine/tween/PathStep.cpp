/*
 * Turns waypoints into a list of sampled points with their running distances, then places a
 * transform by distance along that list. Begin builds the samples, and PointAt and Apply read
 * them, so Apply does nothing until Begin has run with a live transform. Measuring by distance
 * rather than by curve parameter is what keeps the speed even where waypoints lie unevenly.
 */
#include "engine/tween/PathStep.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

PathStep::PathStep(Transform* t, std::vector<glm::vec3> waypoints, float seconds, PathOptions options)
    : _transform(t), _waypoints(std::move(waypoints)), _options(std::move(options)) {
    duration = seconds;
    // Begin divides by the resolution and needs at least one segment per span.
    if (_options.resolution < 1) _options.resolution = 1;
}

glm::vec3 PathStep::CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                               const glm::vec3& p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    // Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the tangents, so neighbouring spans
    // meet.
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

void PathStep::Begin() {
    _samples.clear();
    _lengths.clear();
    _waypointAt.clear();
    _reached = -1;
    if (!_transform) return;
    std::vector<glm::vec3> points{_transform->position()};
    for (size_t i = 0; i < _waypoints.size(); ++i) {
        glm::vec3 d = _waypoints[i] - points.back();
        // The test is on squared distance, so a first waypoint within about 0.0001 of the start is
        // dropped. Later waypoints keep their duplicates.
        if (i == 0 && glm::dot(d, d) < 1e-8f) continue;
        points.push_back(_waypoints[i]);
    }
    _samples.push_back(points[0]);
    _lengths.push_back(0);
    _waypointAt.push_back(0);
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // The first and last spans lack an outer neighbour, so the end point stands in for it.
        const glm::vec3& p0 = points[i == 0 ? 0 : i - 1];
        const glm::vec3& p3 = points[std::min(i + 2, points.size() - 1)];
        for (int s = 1; s <= _options.resolution; ++s) {
            glm::vec3 p = CatmullRom(p0, points[i], points[i + 1], p3, float(s) / float(_options.resolution));
            _lengths.push_back(_lengths.back() + glm::length(p - _samples.back()));
            _samples.push_back(p);
        }
        _waypointAt.push_back(_lengths.back());
    }
}

glm::vec3 PathStep::PointAt(float share) const {
    if (_samples.empty()) return glm::vec3(0);
    float total = _lengths.back();
    if (total <= 0) return _samples.back();
    float at = std::clamp(share, 0.0f, 1.0f) * total;
    auto it = std::lower_bound(_lengths.begin(), _lengths.end(), at);
    // Finds the segment ending at or after the distance. Lengths 0, 2, 6 and share 0.5 give at =
    // 3, i = 2 and k = 0.25. Share 0 would find index 0, which has no segment before it, hence the
    // minimum of 1.
    size_t i = size_t(std::max<std::ptrdiff_t>(1, it - _lengths.begin()));
    if (i >= _samples.size()) return _samples.back();
    float span = _lengths[i] - _lengths[i - 1];
    float k = span > 0 ? (at - _lengths[i - 1]) / span : 0;
    return _samples[i - 1] + (_samples[i] - _samples[i - 1]) * k;
}

void PathStep::Apply(float progress) {
    if (!_transform || _samples.empty()) return;
    glm::vec3 p = PointAt(progress);
    _transform->setPosition(p);
    if (_options.lookAhead >= 0) {
        glm::vec3 ahead = PointAt(progress + _options.lookAhead);
        glm::vec3 dir = ahead - p;
        // At the path's end the point ahead coincides with the position, so the last segment's
        // direction is used.
        if (glm::dot(dir, dir) < 1e-10f && _samples.size() > 1)
            dir = _samples.back() - _samples[_samples.size() - 2];
        if (glm::dot(dir, dir) > 1e-10f) _transform->LookAt(p + dir);
    }
    float at = std::clamp(progress, 0.0f, 1.0f) * _lengths.back();
    int reached = 0;
    for (size_t i = 0; i < _waypointAt.size(); ++i)
        if (_waypointAt[i] <= at + 1e-5f) reached = int(i);
    // A large step may pass several waypoints; each index is reported once, in order, and moving
    // back reports nothing.
    while (_reached < reached) {
        ++_reached;
        if (_options.onWaypoint) _options.onWaypoint(_reached);
    }
}

}  // namespace engine
