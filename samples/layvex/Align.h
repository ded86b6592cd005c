// Lines up a selection: low or high edges, centres, evenly spread reference
// points and equal gaps, along the chosen axes. Too few objects: nothing moves.
#pragma once

#include <vector>

#include "samples/layvex/OrientType.h"
#include "samples/layvex/SpaceType.h"

namespace engine {
class SceneObject;
}

namespace Quenby::Layvex {

class Align {
public:
    using Objects = std::vector<engine::SceneObject*>;
    static void AlignMin(const Objects& objs, bool x, bool y, bool z, SpaceType spaceType);
    static void AlignMax(const Objects& objs, bool x, bool y, bool z, SpaceType spaceType);
    static void AlignCenter(const Objects& objs, bool x, bool y, bool z, OrientType orientType,
                            SpaceType spaceType);
    // Spreads the reference points between the first and the last along each axis.
    // Objects with identical boxes count once; with fewer than two distinct boxes
    // nothing moves.
    static void AlignDistance(const Objects& objs, bool x, bool y, bool z, OrientType orientType,
                              SpaceType spaceType);
    // Makes the gaps between neighbouring boxes equal; the same rule on distinct boxes.
    static void AlignGap(const Objects& objs, bool x, bool y, bool z, SpaceType spaceType);
    static void ExpandPos(const Objects& objs, float value, int type);
};

}  // namespace Quenby::Layvex
