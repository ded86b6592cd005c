/*
 * Measures objects for the arranging tools and moves them by pivot or by box centre.
 * GetObjectBounds is the core: it returns canvas rectangles for a UI object, and otherwise joins
 * the world boxes that RendererBounds gives and converts them to the parent's space if Local is
 * asked for. The selection, pair and centre functions build on it for OrientType::Bound and use
 * the transform's position for Pivot. PrefLayvex decides whether children count. Boxes are
 * computed afresh on each call, at the cost of a pass over the mesh vertices.
 */
#include "samples/Layvex/Base.h"

#include <algorithm>
#include <limits>

#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "samples/Layvex/PrefLayvex.h"

namespace Quenby::Layvex {

namespace {

// The comparison is exact, so boxes that differ by a rounding error count as different.
bool SameBox(const engine::Bounds& a, const engine::Bounds& b) {
    return a.center == b.center && a.size == b.size;
}

bool IncludeChildren() {
    auto pref = PrefLayvex::Instance();
    return !pref || pref->_includeChildrenInBoundCalc;
}

// The box of a UI rectangle (and, when children count, of the rectangles below
// it) in canvas units; the canvas is the space the rectangles share.
engine::Bounds RectBounds(const engine::RectTransform* rt, bool children) {
    // A rectangle becomes a flat box at z 0: x 10, y 20, width 100 and height 50 give (10, 20, 0)
    // to (110, 70, 0).
    auto box = [](const engine::RectTransform* r) {
        engine::Rect c = r->CanvasRect();
        engine::Bounds b;
        b.SetMinMax({c.x, c.y, 0}, {c.x + c.width, c.y + c.height, 0});
        return b;
    };
    engine::Bounds out = box(rt);
    if (children)
        for (auto* r : rt->sceneObject()->GetComponentsInChildren<engine::RectTransform>())
            if (r != rt) out.Encapsulate(box(r));
    return out;
}

}  // namespace

// Returns false and leaves `out` untouched when there is no enabled renderer or its mesh is
// missing or has no vertices; callers must test the result before using the box.
bool Base::RendererBounds(const engine::SceneObject* o, engine::Bounds& out) {
    auto* r = o->GetComponent<engine::MeshRenderer>();
    if (!r || !r->enabled() || !r->mesh || r->mesh->vertices.empty()) return false;
    // The limits start inverted so that the first vertex sets both. The upper one is -max()
    // because min() for float is the smallest positive value, which would be wrong for negative
    // coordinates.
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (const auto& v : r->mesh->vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    const glm::mat4 m = o->transform()->localToWorldMatrix();
    glm::vec3 wlo(std::numeric_limits<float>::max()), whi(-std::numeric_limits<float>::max());
    // The three bits of i pick low or high on x, y and z: i = 5 is high x, low y, high z. All
    // eight corners are needed because a rotation can make any of them the extreme one. For a
    // rotated mesh the result can be larger than the tightest box around its vertices.
    for (int i = 0; i < 8; ++i) {
        glm::vec3 corner(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
        glm::vec3 w = glm::vec3(m * glm::vec4(corner, 1));
        wlo = glm::min(wlo, w);
        whi = glm::max(whi, w);
    }
    out.SetMinMax(wlo, whi);
    return true;
}

engine::Bounds Base::GetObjectBounds(const engine::SceneObject* o, SpaceType spaceType) {
    engine::Bounds b;
    if (!o) return b;
    const bool children = IncludeChildren();
    const engine::Transform* t = o->transform();
    // UI objects leave here, so their box stays in canvas units whatever spaceType says.
    if (auto* rt = o->GetComponent<engine::RectTransform>()) return RectBounds(rt, children);
    bool any = false;
    // The object's own renderer first, then those below it in child order.
    std::vector<const engine::SceneObject*> objects = {o};
    for (auto* r : o->GetComponentsInChildren<engine::MeshRenderer>())
        if (r->sceneObject() != o) objects.push_back(r->sceneObject());
    for (const auto* obj : objects) {
        if (!obj->activeInHierarchy()) continue;
        engine::Bounds rb;
        if (!RendererBounds(obj, rb)) continue;
        // The first box replaces the default one; joining them would stretch the result to cover a
        // box that belongs to no renderer.
        if (!any)
            b = rb;
        else
            b.Encapsulate(rb);
        any = true;
        // Without children the search ends at the first object that yields a box. That is a
        // descendant when the object itself has no usable renderer.
        if (!children) break;
    }
    // With nothing to measure, the box is a point at the pivot, so callers still get a usable
    // centre.
    if (!any) {
        b.center = t->position();
        b.size = glm::vec3(0);
    }
    // The centre goes through the parent's full inverse transform, while the size is only divided
    // by the parent's x scale, which presumes a uniform scale. With scale 2, a size of (4, 2, 6)
    // becomes (2, 1, 3). A zero scale leaves the size in world units rather than dividing by zero.
    if (spaceType == SpaceType::Local && t->parent()) {
        b.center = t->parent()->InverseTransformPoint(b.center);
        float sx = t->parent()->lossyScale().x;
        if (sx != 0) b.size /= sx;
    }
    return b;
}

// Sets only the centre; the size remains that of a default Bounds.
engine::Bounds Base::GetObjectFakePivotBounds(const engine::SceneObject* o, SpaceType spaceType) {
    engine::Bounds b;
    if (!o) return b;
    b.center = spaceType == SpaceType::World ? o->transform()->position() : o->transform()->localPosition();
    return b;
}

engine::Bounds Base::GetSelectObjectBounds(const std::vector<engine::SceneObject*>& selected,
                                           OrientType orient) {
    engine::Bounds out;
    bool first = true;
    for (auto* o : selected) {
        engine::Bounds b = orient == OrientType::Bound ? GetObjectBounds(o, SpaceType::World)
                                                       : GetObjectFakePivotBounds(o, SpaceType::World);
        if (first)
            out = b;
        else
            out.Encapsulate(b);
        first = false;
    }
    return out;
}

// Each box is searched for among those already found. Boxes A, B, A give the pairs (A, 2) and (B,
// 1), and `list` receives A, B. Whatever `list` held before is discarded.
std::vector<std::pair<engine::Bounds, int>> Base::GetBoundsIndexPair(
    const std::vector<engine::SceneObject*>& objs, std::vector<engine::Bounds>& list, SpaceType spaceType,
    OrientType orient) {
    std::vector<std::pair<engine::Bounds, int>> out;
    list.clear();
    for (size_t i = 0; i < objs.size(); ++i) {
        engine::Bounds b = orient == OrientType::Bound ? GetObjectBounds(objs[i], spaceType)
                                                       : GetObjectFakePivotBounds(objs[i], spaceType);
        auto it = std::find_if(out.begin(), out.end(), [&](const auto& e) { return SameBox(e.first, b); });
        if (it != out.end()) {
            it->second = int(i);  // an identical box counts once, under the later index
        } else {
            out.emplace_back(b, int(i));
            list.push_back(b);
        }
    }
    return out;
}

glm::vec3 Base::GetCenterPosition(const engine::Transform* t, OrientType orient, SpaceType space) {
    if (!t) return glm::vec3(0);
    if (orient == OrientType::Pivot) return space == SpaceType::World ? t->position() : t->localPosition();
    glm::vec3 c = GetObjectBounds(t->sceneObject(), SpaceType::World).center;
    if (space == SpaceType::Local && t->parent()) c = t->parent()->InverseTransformPoint(c);
    return c;
}

void Base::SetCenterPosition(engine::Transform* t, const glm::vec3& position, OrientType orient,
                             SpaceType space) {
    if (!t) return;
    if (orient == OrientType::Pivot) {
        if (space == SpaceType::Local)
            t->setLocalPosition(position);
        else
            t->setPosition(position);
        return;
    }
    // The offset leads from the box centre to the pivot, and moving the object keeps it unchanged.
    // On one axis, with pivot 1 and centre 3 the offset is -2; a target of 10 puts the pivot at 8
    // and so the centre at 10.
    glm::vec3 offset = t->position() - GetObjectBounds(t->sceneObject(), SpaceType::World).center;
    glm::vec3 target =
        space == SpaceType::Local && t->parent() ? t->parent()->TransformPoint(position) : position;
    t->setPosition(target + offset);
}

// Averages the pivots, not the boxes, so an object's size has no weight. Entries must not be null;
// an empty list gives the origin instead of a division by zero.
glm::vec3 Base::GetCenterOfPivot(const std::vector<engine::SceneObject*>& list) {
    if (list.empty()) return glm::vec3(0);
    glm::vec3 sum(0);
    for (auto* o : list) sum += o->transform()->position();
    return sum / float(list.size());
}

}  // namespace Quenby::Layvex
