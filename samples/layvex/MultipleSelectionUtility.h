// Layouts of a selection: shuffled poses, random offsets, rectangular,
// hexagonal and circular grids. A grid is laid out from the origin (of the
// world, or of the first object's parent for Local) and then moved as a whole
// so that the selection's box centre stays where it was.
#pragma once

#include <glm/glm.hpp>

#include <vector>

#include "samples/layvex/AttribureFilter.h"
#include "samples/layvex/GridProp.h"
#include "samples/layvex/SpaceType.h"

namespace engine {
class SceneObject;
}

namespace Quenby::Layvex {

class MultipleSelectionUtility {
public:
    using Objects = std::vector<engine::SceneObject*>;

    static void ShuffleObjs(const Objects& objs, const AttribureFilter* filter);
    static void RandomizePosition(const Objects& objs, float rangeMin, float rangeMax, float unit, bool x,
                                  bool y, bool z, SpaceType spaceType);
    static void RandomizeRotate(const Objects& objs, float rangeMin, float rangeMax, float unit, bool x,
                                bool y, bool z, SpaceType spaceType);
    static void RandomizeScale(const Objects& objs, float rangeMin, float rangeMax, float unit, bool x,
                               bool y, bool z, bool uniform, SpaceType spaceType);
    static void HexaGrid(const Objects& objs, const std::vector<GridProp>& propList, float interval,
                         bool secondDir, int hexaType, SpaceType spaceType);
    // propList holds three axes; the first in the list varies fastest. An axis in
    // use with a count of 0 places nothing, so the call returns at once.
    static void Grid(const Objects& objs, const std::vector<GridProp>& propList, SpaceType spaceType,
                     bool useObjectSize);
    static void ArrayRotate(const Objects& objs, int axis, float radius, float angleRange, bool rangeMode,
                            bool includeEndAngle, bool followRot, const glm::vec3& movePos,
                            SpaceType spaceType);

    // A uniform value in [rangeMin, rangeMax], snapped to multiples of unit (halves to even) when unit is not
    // 0.
    static float RandomValue(float rangeMin, float rangeMax, float unit);
};

}  // namespace Quenby::Layvex
