#include "framework/RangeAnchor.h"

#include <algorithm>

namespace QXPackage {
namespace {
// A missing anchor (an authoring slip) stands at the world origin.
glm::vec3 WorldPosition(const engine::Ref<engine::Transform>& t) {
    return t ? t->position() : glm::vec3(0.0f);
}
}  // namespace

float RangeAnchor::Distance() const {
    return glm::distance(WorldPosition(_startAnchor), WorldPosition(_endAnchor));
}

glm::vec3 RangeAnchor::GetPoint(float lerpRatio) const {
    glm::vec3 start = WorldPosition(_startAnchor);
    glm::vec3 end = WorldPosition(_endAnchor);
    return start + std::clamp(lerpRatio, 0.0f, 1.0f) * (end - start);
}

}  // namespace QXPackage
