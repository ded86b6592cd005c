/*
 * Samples a curve once in Make and then answers positions by distance travelled, so speed stays
 * even however the waypoints are spaced. Samples and running lengths match index by index, and At
 * relies on that.
 */
#include "framework/ui/LocalPathLoop.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/tween/PathStep.h"

namespace QXPackage {

void LocalPathLoop::Make(const std::vector<glm::vec3>& waypoints, float duration) {
    _samples.clear();
    _lengths.clear();
    _duration = duration;
    if (waypoints.empty()) return;
    _samples.push_back(waypoints[0]);
    for (size_t i = 0; i + 1 < waypoints.size(); ++i) {
        // The end spans have no outer neighbour, so the end point itself is used twice. Five
        // waypoints give 4 spans and 41 samples.
        const glm::vec3& p0 = waypoints[i == 0 ? 0 : i - 1];
        const glm::vec3& p1 = waypoints[i];
        const glm::vec3& p2 = waypoints[i + 1];
        const glm::vec3& p3 = waypoints[std::min(i + 2, waypoints.size() - 1)];
        for (int s = 1; s <= Resolution; ++s)
            _samples.push_back(engine::PathStep::CatmullRom(p0, p1, p2, p3, float(s) / Resolution));
    }
    _lengths.push_back(0);
    for (size_t i = 1; i < _samples.size(); ++i)
        _lengths.push_back(_lengths.back() + glm::length(_samples[i] - _samples[i - 1]));
}

glm::vec3 LocalPathLoop::At(float elapsed) const {
    if (_samples.empty()) return glm::vec3(0.0f);
    if (_samples.size() == 1 || _duration <= 0 || _lengths.back() <= 0) return _samples.front();
    float share = std::fmod(elapsed, _duration) / _duration;
    if (share < 0) share += 1;
    float along = share * _lengths.back();
    // Finds the first sample beyond the distance. With lengths 0, 1, 3 and a duration of 2, an
    // elapsed 3 gives share 0.5 and distance 1.5, a quarter of the way from sample 1 to 2.
    auto it = std::upper_bound(_lengths.begin(), _lengths.end(), along);
    size_t i = size_t(std::max<std::ptrdiff_t>(1, it - _lengths.begin()));
    if (i >= _samples.size()) return _samples.back();
    float span = _lengths[i] - _lengths[i - 1];
    float t = span > 0 ? (along - _lengths[i - 1]) / span : 0;
    return _samples[i - 1] + (_samples[i] - _samples[i - 1]) * t;
}

}  // namespace QXPackage
