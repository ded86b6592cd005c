// What the arranging tools share: the bounding box of an object (the union of
// the world boxes of its renderers, or of its UI rectangles) and of a
// selection, and an object's reference point (its pivot or its box centre) in
// local or world space, read and set. The ship displays centre and frame
// their models with it. Objects are passed in selection order; nothing is kept.
#pragma once

#include <glm/glm.hpp>

#include <map>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "samples/Layvex/LayvexTypes.h"

namespace Quenby::Layvex {

class Base {
public:
    static engine::Bounds GetObjectBounds(const engine::SceneObject* o, SpaceType spaceType);
    static engine::Bounds GetObjectFakePivotBounds(const engine::SceneObject* o, SpaceType spaceType);
    static engine::Bounds GetSelectObjectBounds(const std::vector<engine::SceneObject*>& selected,
                                                OrientType orient);
    // Each object's box (by the orient) with the index of the last object that has it;
    // `list` the distinct boxes in the order first met.
    static std::vector<std::pair<engine::Bounds, int>> GetBoundsIndexPair(
        const std::vector<engine::SceneObject*>& objs, std::vector<engine::Bounds>& list, SpaceType spaceType,
        OrientType orient);
    static glm::vec3 GetCenterPosition(const engine::Transform* t, OrientType orient, SpaceType space);
    static void SetCenterPosition(engine::Transform* t, const glm::vec3& position, OrientType orient,
                                  SpaceType space);
    static glm::vec3 GetCenterOfPivot(const std::vector<engine::SceneObject*>& list);
    // The world box of one mesh renderer: its mesh's box carried to world space.
    static bool RendererBounds(const engine::SceneObject* o, engine::Bounds& out);
};

}  // namespace Quenby::Layvex
