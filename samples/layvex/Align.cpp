/*
 * Moves a selection into line by working out target coordinates from boxes measured before
 * anything moves, then placing each object through Base::SetCenterPosition. Measuring and placing
 * use the same space and reference point, so coordinates on axes not chosen are written back as
 * they were read. Spreading and gap making work on a sorted list of distinct boxes and use the map
 * from Base to get from a box back to its object.
 */
#include "samples/layvex/Align.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "samples/layvex/Base.h"

namespace Quenby::Layvex {

using engine::Bounds;

namespace {

// Low edges (toMin) or high edges of the boxes onto the extreme one along the chosen axes.
void AlignEdges(const Align::Objects& objs, const bool (&axes)[3], SpaceType spaceType, bool toMin) {
    if (objs.size() < 2) return;
    // All boxes are stored before the first move. Moving a selected parent also shifts its
    // selected child, but the child's target still comes from its stored box.
    std::vector<Bounds> boxes;
    // The starting values give way to the first edge met, as long as coordinates stay within 1e9
    // of the origin.
    glm::vec3 extreme(toMin ? 1e9f : -1e9f);
    for (auto* o : objs) {
        Bounds b = Base::GetObjectBounds(o, spaceType);
        boxes.push_back(b);
        glm::vec3 e = toMin ? b.center - b.size * 0.5f : b.center + b.size * 0.5f;
        for (int k = 0; k < 3; ++k)
            extreme[k] = toMin ? std::min(extreme[k], e[k]) : std::max(extreme[k], e[k]);
    }
    for (size_t i = 0; i < objs.size(); ++i) {
        const Bounds& b = boxes[i];
        glm::vec3 ext = b.size * 0.5f;
        glm::vec3 target = b.center;
        // The target is a centre, so half the size is added back: with the lowest edge at -2, a
        // box of size 4 gets its centre at 0.
        for (int k = 0; k < 3; ++k)
            if (axes[k]) target[k] = toMin ? extreme[k] + ext[k] : extreme[k] - ext[k];
        Base::SetCenterPosition(objs[i]->transform(), target, OrientType::Bound, spaceType);
    }
}

// The boxes sorted by their centres along one axis; ties keep their order.
void SortAlong(std::vector<Bounds>& list, int axis) {
    std::stable_sort(list.begin(), list.end(),
                     [axis](const Bounds& a, const Bounds& b) { return a.center[axis] < b.center[axis]; });
}

}  // namespace

void Align::AlignMin(const Objects& objs, bool x, bool y, bool z, SpaceType spaceType) {
    const bool axes[3] = {x, y, z};
    AlignEdges(objs, axes, spaceType, true);
}

void Align::AlignMax(const Objects& objs, bool x, bool y, bool z, SpaceType spaceType) {
    const bool axes[3] = {x, y, z};
    AlignEdges(objs, axes, spaceType, false);
}

void Align::AlignCenter(const Objects& objs, bool x, bool y, bool z, OrientType orientType,
                        SpaceType spaceType) {
    if (objs.size() < 2) return;
    // This is the middle of the whole extent, not the mean: pivots at 0, 1 and 10 give 5.
    glm::vec3 c = Base::GetSelectObjectBounds(objs, orientType).center;
    const engine::Transform* parent = objs[0]->transform()->parent();
    // The centre is converted once, through the first object's parent, so a Local alignment
    // expects the selection to share that parent.
    if (spaceType == SpaceType::Local && parent) c = parent->InverseTransformPoint(c);
    const bool axes[3] = {x, y, z};
    for (auto* o : objs) {
        glm::vec3 p = Base::GetCenterPosition(o->transform(), orientType, spaceType);
        for (int k = 0; k < 3; ++k)
            if (axes[k]) p[k] = c[k];
        Base::SetCenterPosition(o->transform(), p, orientType, spaceType);
    }
}

void Align::AlignDistance(const Objects& objs, bool x, bool y, bool z, OrientType orientType,
                          SpaceType spaceType) {
    if (objs.size() < 3) return;
    std::vector<Bounds> list;
    BoundsIndexMap map = Base::GetBoundsIndexPair(objs, list, spaceType, orientType);
    const size_t n = list.size();
    if (n < 2) return;  // every object on one box: no first and last to spread between
    const bool axes[3] = {x, y, z};
    for (int k = 0; k < 3; ++k) {
        if (!axes[k]) continue;
        SortAlong(list, k);
        float first = list.front().center[k], last = list.back().center[k];
        for (size_t i = 0; i < n; ++i) {
            // The lookup needs an exact match, so the list must keep the boxes as first measured,
            // even after objects have moved on an earlier axis.
            engine::Transform* t = objs[size_t(Base::IndexOf(map, list[i]))]->transform();
            // Read afresh for each axis, which keeps the coordinates already set on the axes
            // before it.
            glm::vec3 p = Base::GetCenterPosition(t, orientType, spaceType);
            // Centres at 0, 1 and 10 become 0, 5 and 10; the two ends stay put.
            p[k] = first + (last - first) / float(n - 1) * float(i);
            Base::SetCenterPosition(t, p, orientType, spaceType);
        }
    }
}

void Align::AlignGap(const Objects& objs, bool x, bool y, bool z, SpaceType spaceType) {
    if (objs.size() < 3) return;
    std::vector<Bounds> list;
    BoundsIndexMap map = Base::GetBoundsIndexPair(objs, list, spaceType, OrientType::Bound);
    const size_t n = list.size();
    if (n < 2) return;
    const bool axes[3] = {x, y, z};
    for (int k = 0; k < 3; ++k) {
        if (!axes[k]) continue;
        SortAlong(list, k);
        float span = list.back().max()[k] - list.front().min()[k];
        float sum = 0;
        for (auto& b : list) sum += b.size[k];
        // Sizes 2, 4 and 2 over a span of 14 leave 6 for two gaps, so 3 each; from a first centre
        // of 1 the next ones fall at 7 and 13. Boxes too large for the span give a negative gap,
        // that is, equal overlaps.
        float gap = (span - sum) / float(n - 1);
        float pos = list.front().center[k];
        for (size_t i = 0; i < n; ++i) {
            engine::Transform* t = objs[size_t(Base::IndexOf(map, list[i]))]->transform();
            glm::vec3 p = Base::GetCenterPosition(t, OrientType::Bound, spaceType);
            p[k] = pos;
            Base::SetCenterPosition(t, p, OrientType::Bound, spaceType);
            if (i + 1 < n) pos += list[i].size[k] * 0.5f + gap + list[i + 1].size[k] * 0.5f;
        }
    }
}

void Align::ExpandPos(const Objects&, float, int) {}

}  // namespace Quenby::Layvex
