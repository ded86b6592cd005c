// Where the position tabs read and put a place. A UI object is placed by its
// anchored position (x and y; the local z is kept), since its rectangle, not
// its local position, decides where it is drawn; any other object by its local
// position.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace QXPackage::TabPlace {

inline glm::vec3 Of(const engine::Transform& t) {
    if (auto* rect = t.GetComponent<engine::RectTransform>())
        return {rect->anchoredPosition.x, rect->anchoredPosition.y, t.localPosition().z};
    return t.localPosition();
}

inline void Put(engine::Transform& t, const glm::vec3& place) {
    if (auto* rect = t.GetComponent<engine::RectTransform>()) {
        rect->anchoredPosition = {place.x, place.y};
        t.setLocalPosition({t.localPosition().x, t.localPosition().y, place.z});
        return;
    }
    t.setLocalPosition(place);
}

}  // namespace QXPackage::TabPlace
