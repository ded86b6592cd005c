/*
 * Measures objects as boxes or as bare pivot points, in world or parent space, and moves them so
 * that the measured point lands on a wanted position. An object with a RectTransform is measured
 * by its rectangles, any other by its active renderers, and a preference decides whether children
 * count. GetCenterPosition and SetCenterPosition form a pair: given the same orient and space, the
 * second accepts what the first returns. The map from boxes to objects compares exact values, so
 * callers must look up boxes unaltered.
 */
#include "samples/layvex/Base.h"

#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RendererBounds.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "samples/layvex/PrefLayvex.h"

namespace Quenby::Layvex {

using engine::Bounds;
using engine::SceneObject;
using engine::Transform;

namespace {

// Renderers of the object and everything below it, in hierarchy order, the object's own first.
void CollectRenderers(const SceneObject* o, std::vector<const engine::Component*>& out) {
    // An inactive object ends the descent here, so its whole branch adds nothing.
    if (!o->activeInHierarchy()) return;
    for (auto& c : o->components())
        if (engine::RendererBounds::IsActiveRenderer(c.get())) out.push_back(c.get());
    for (auto* child : o->transform()->children()) CollectRenderers(child->sceneObject(), out);
}

// Unlike the renderer search, this makes no check for active objects, so hidden rectangles count
// too.
void CollectRects(const SceneObject* o, std::vector<const engine::RectTransform*>& out) {
    if (auto* r = o->GetComponent<engine::RectTransform>()) out.push_back(r);
    for (auto* child : o->transform()->children()) CollectRects(child->sceneObject(), out);
}

Bounds RectBounds(const SceneObject* o, const engine::RectTransform* rect, SpaceType spaceType) {
    auto* canvas = o->GetComponentInParent<engine::Canvas>();
    const Transform* root = canvas ? canvas->transform() : nullptr;
    Bounds box;
    if (PrefLayvex::Instance()._includeChildrenInBoundCalc) {
        std::vector<const engine::RectTransform*> rects;
        CollectRects(o, rects);
        for (size_t i = 0; i < rects.size(); ++i) {
            Bounds b = Base::CalculateRelativeRectBoundsOnlyRoot(root, rects[i]);
            // The first box replaces the default one; encapsulating it would stretch the result to
            // wherever the default box lies.
            if (i == 0)
                box = b;
            else
                box.Encapsulate(b);
        }
    } else {
        box = Base::CalculateRelativeRectBoundsOnlyRoot(root, rect);
    }
    if (!root) return box;
    const Transform* parent = o->transform()->parent();
    if (spaceType == SpaceType::World) {
        box.center = root->TransformPoint(box.center);
        if (parent) box.size *= parent->lossyScale();
    } else if (parent) {
        box.center = parent->InverseTransformPoint(root->TransformPoint(box.center));
        box.size *= parent->localScale();
    }
    return box;
}

}  // namespace

Bounds Base::CalculateRelativeRectBoundsOnlyRoot(const Transform* root, const engine::RectTransform* child) {
    engine::Rect r = child->WorldRect();
    glm::vec3 corners[4] = {
        {r.x, r.y, 0}, {r.x, r.y + r.height, 0}, {r.x + r.width, r.y + r.height, 0}, {r.x + r.width, r.y, 0}};
    glm::mat4 toRoot = root ? root->worldToLocalMatrix() : glm::mat4(1.0f);
    // Starts inverted at the float limits, so the first corner sets both ends. Taking the extremes
    // after the transform gives an enclosing box even when the root is rotated.
    glm::vec3 lo(3.4028235e38f), hi(-3.4028235e38f);
    for (auto& c : corners) {
        glm::vec3 p = glm::vec3(toRoot * glm::vec4(c, 1));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    Bounds b;
    b.SetMinMax(lo, hi);
    return b;
}

Bounds Base::GetObjectBounds(const SceneObject* o, SpaceType spaceType) {
    if (auto* rect = o->GetComponent<engine::RectTransform>()) return RectBounds(o, rect, spaceType);
    std::vector<const engine::Component*> renderers;
    CollectRenderers(o, renderers);
    // Keeps the first renderer in hierarchy order: the object's own if it has an active one,
    // otherwise the first found below it.
    if (!PrefLayvex::Instance()._includeChildrenInBoundCalc && renderers.size() > 1) renderers.resize(1);
    const Transform* t = o->transform();
    // With no active renderer the result is this point of no size at the pivot. Otherwise the
    // first renderer replaces it: an object at 0 whose mesh spans 5 to 7 gives 5 to 7, not 0 to 7.
    Bounds box{t->position(), glm::vec3(0)};
    for (size_t i = 0; i < renderers.size(); ++i) {
        Bounds b;
        engine::RendererBounds::WorldBounds(renderers[i], b);
        if (i == 0)
            box = b;
        else
            box.Encapsulate(b);
    }
    if (spaceType == SpaceType::Local && t->parent()) {
        const Transform* parent = t->parent();
        box.center = parent->InverseTransformPoint(box.center);
        // The x scale stands for all three axes, which suits a uniformly scaled parent: at scale
        // 2, a world size of 4 becomes 2. A zero scale leaves the size undivided.
        float sx = parent->lossyScale().x;
        if (sx != 0) box.size /= sx;
    }
    return box;
}

// A box of no size lets pivot points pass through the same union, sorting and lookup code as real
// boxes.
Bounds Base::GetObjectFakePivotBounds(const SceneObject* o, SpaceType spaceType) {
    const Transform* t = o->transform();
    return Bounds{spaceType == SpaceType::World ? t->position() : t->localPosition(), glm::vec3(0)};
}

// Measures in world space, so a caller that works in local space has to convert the result. An
// empty selection returns a default box.
Bounds Base::GetSelectObjectBounds(const std::vector<SceneObject*>& selected, OrientType orient) {
    Bounds box;
    for (size_t i = 0; i < selected.size(); ++i) {
        Bounds b = orient == OrientType::Bound ? GetObjectBounds(selected[i], SpaceType::World)
                                               : GetObjectFakePivotBounds(selected[i], SpaceType::World);
        if (i == 0)
            box = b;
        else
            box.Encapsulate(b);
    }
    return box;
}

// Exact comparison: boxes that differ by a rounding error count as two.
bool Base::SameBox(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.size == b.size;
}

int Base::IndexOf(const BoundsIndexMap& map, const Bounds& box) {
    for (auto& [b, index] : map)
        if (SameBox(b, box)) return index;
    return -1;
}

BoundsIndexMap Base::GetBoundsIndexPair(const std::vector<SceneObject*>& objs, std::vector<Bounds>& list,
                                        SpaceType spaceType, OrientType orient) {
    BoundsIndexMap map;
    list.clear();
    for (size_t i = 0; i < objs.size(); ++i) {
        Bounds b = orient == OrientType::Bound ? GetObjectBounds(objs[i], spaceType)
                                               : GetObjectFakePivotBounds(objs[i], spaceType);
        bool found = false;
        for (auto& entry : map)
            if (SameBox(entry.first, b)) {
                // The last object with a given box wins. If objects 0 and 2 share box A and object
                // 1 has B, the map holds A with 2 and B with 1, the list holds A and B, and object
                // 0 cannot be reached through them.
                entry.second = int(i);
                found = true;
                break;
            }
        if (!found) {
            map.push_back({b, int(i)});
            list.push_back(b);
        }
    }
    return map;
}

glm::vec3 Base::GetCenterPosition(const Transform* t, OrientType orient, SpaceType space) {
    if (orient == OrientType::Bound) {
        glm::vec3 c = GetObjectBounds(t->sceneObject(), SpaceType::World).center;
        if (space == SpaceType::Local && t->parent()) c = t->parent()->InverseTransformPoint(c);
        return c;
    }
    return space == SpaceType::World ? t->position() : t->localPosition();
}

void Base::SetCenterPosition(Transform* t, const glm::vec3& position, OrientType orient, SpaceType space) {
    if (orient == OrientType::Bound) {
        // The way from the box centre to the pivot, which a plain move does not change. With the
        // pivot at 0 and the box centre at 2, asking for a centre of 10 puts the pivot at 8.
        glm::vec3 offset = t->position() - GetObjectBounds(t->sceneObject(), SpaceType::World).center;
        // A root object has no parent space, so its local position is already a world position.
        glm::vec3 target =
            space == SpaceType::Local && t->parent() ? t->parent()->TransformPoint(position) : position;
        t->setPosition(target + offset);
        return;
    }
    if (space == SpaceType::Local)
        t->setLocalPosition(position);
    else
        t->setPosition(position);
}

glm::vec3 Base::GetCenterOfPivot(const std::vector<SceneObject*>& list) {
    glm::vec3 sum(0);
    for (auto* o : list) sum += o->transform()->position();
    // The mean of the pivots, so crowded objects pull it towards them: 0, 1 and 10 give about
    // 3.67. An empty list returns zero and avoids the division by its size.
    return list.empty() ? sum : sum / float(list.size());
}

}  // namespace Quenby::Layvex
