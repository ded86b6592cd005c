/*
 * Answers ray, sphere and box-sweep queries and runs the physics step. A query takes candidates
 * from the grid, drops those whose filed box it misses, then tests the exact shape: spheres and
 * capsules as a segment with a radius, boxes in their own rotated space. BoxCast alone stops at
 * the bounds. Simulate moves the non-kinematic bodies, refiles the grid, finds overlapping trigger
 * pairs and compares them with the contacts of the step before to send enter, stay and exit. It
 * does not push overlapping shapes apart.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentScan.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ColliderGrid.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

namespace {

// Only behaviours have an enabled flag to respect; a collider counts as long as its object is
// active and it is not about to be destroyed.
bool Live(const Component* c) {
    const SceneObject* obj = c->sceneObject();
    if (!obj || !obj->activeInHierarchy() || c->isDestroyPending()) return false;
    if (c->isBehaviour() && !static_cast<const Behaviour*>(c)->enabled()) return false;
    return true;
}

bool Usable(const Component* c, int layerMask) {
    // Each layer is one bit of the mask: layer 3 is let through by a mask containing 8. Live comes
    // first, as it makes sure there is an object to ask.
    return Live(c) && (layerMask & (1 << c->sceneObject()->layer())) != 0;
}

float MaxAbs(glm::vec3 v) {
    return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
}

// Spheres and capsules as a segment with a radius (a sphere's segment is a point).
struct Swept {
    glm::vec3 a{0}, b{0};
    float r = 0;
};

Swept ShapeOf(const SphereCollider* s) {
    Transform* tf = s->transform();
    glm::vec3 sc = tf->lossyScale();
    glm::vec3 c = tf->position() + tf->rotation() * (s->center * sc);
    // A sphere stays a sphere under uneven scale by taking the largest axis: scale (1, -3, 2)
    // triples the radius.
    return {c, c, s->radius * MaxAbs(sc)};
}

Swept ShapeOf(const CapsuleCollider* s) {
    Transform* tf = s->transform();
    glm::vec3 sc = glm::abs(tf->lossyScale());
    // A direction outside 0 to 2 is brought to the nearest axis, so the indexing below stays in
    // range.
    int axis = std::clamp(s->direction, 0, 2);
    float across = 0;
    for (int i = 0; i < 3; ++i)
        if (i != axis) across = std::max(across, sc[i]);
    float r = s->radius * across;
    // The height includes the caps, so the radius comes off each half. Height 2 and radius 0.5 at
    // scale 1 give a half segment of 0.5, and the caps end at 1. When the height is less than
    // twice the radius, the segment shrinks to a point and the shape is a sphere.
    float half = std::max(0.0f, s->height * sc[axis] * 0.5f - r);
    glm::vec3 local(0);
    local[axis] = 1;
    // The centre takes the signed scale, so a mirrored object mirrors the offset; the absolute
    // scale above is only for sizes.
    glm::vec3 c = tf->position() + tf->rotation() * (s->center * tf->lossyScale());
    glm::vec3 d = tf->rotation() * local * half;
    return {c - d, c + d, r};
}

// Squared distance between two segments (closest points, clamped).
float SegmentDistance2(const Swept& s, const Swept& t) {
    glm::vec3 d1 = s.b - s.a, d2 = t.b - t.a, r = s.a - t.a;
    float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float u = 0, v = 0;
    // A sphere's segment has no length. These cases are split off because the general formulas
    // divide by a and e.
    if (a < 1e-12f && e < 1e-12f) return glm::dot(r, r);
    if (a < 1e-12f) {
        v = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = glm::dot(d1, r);
        if (e < 1e-12f) {
            u = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = glm::dot(d1, d2), den = a * e - b * b;
            // For parallel segments the denominator vanishes and many pairs of points are equally
            // close, so u = 0 is as good a start as another.
            u = den > 1e-12f ? std::clamp((b * f - c * e) / den, 0.0f, 1.0f) : 0.0f;
            v = (b * u + f) / e;
            // When v falls outside the segment it is pinned to that end and u is worked out again
            // for it. Example: (0,0,0)-(2,0,0) and (3,1,0)-(3,5,0) give u = 1 and v = -0.25; v
            // becomes 0, u stays 1, and the squared distance is 2.
            if (v < 0) {
                v = 0;
                u = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (v > 1) {
                v = 1;
                u = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    glm::vec3 diff = (s.a + d1 * u) - (t.a + d2 * v);
    return glm::dot(diff, diff);
}

// Ray against a sphere; t is the entry distance (0 when the origin is inside).
bool HitSphere(const glm::vec3& o, const glm::vec3& d, const glm::vec3& c, float r, float& t) {
    // Expects d to have length 1, which drops the leading factor of the quadratic. From z = -5
    // towards a unit sphere at the origin: b = -5, cc = 24, disc = 1, so t = 5 - 1 = 4.
    glm::vec3 oc = o - c;
    float b = glm::dot(oc, d);
    float cc = glm::dot(oc, oc) - r * r;
    if (cc <= 0) {
        t = 0;
        return true;
    }
    float disc = b * b - cc;
    // With the origin outside, a positive b means that the ray points away from the centre and
    // cannot hit.
    if (disc < 0 || b > 0) return false;
    t = -b - std::sqrt(disc);
    return t >= 0;
}

// Ray against a capsule: the nearer of the two caps and the side of the cylinder.
bool HitCapsule(const glm::vec3& o, const glm::vec3& d, const Swept& c, float& t) {
    float best = std::numeric_limits<float>::max();
    float tt = 0;
    if (HitSphere(o, d, c.a, c.r, tt)) best = std::min(best, tt);
    if (HitSphere(o, d, c.b, c.r, tt)) best = std::min(best, tt);
    glm::vec3 axis = c.b - c.a;
    float len = glm::length(axis);
    if (len > 1e-6f) {
        glm::vec3 u = axis / len;
        glm::vec3 oc = o - c.a;
        // Removing the part along the axis turns the side of the cylinder into a circle test in
        // the plane across it.
        glm::vec3 dp = d - u * glm::dot(d, u);
        glm::vec3 op = oc - u * glm::dot(oc, u);
        float A = glm::dot(dp, dp), B = glm::dot(op, dp), C = glm::dot(op, op) - c.r * c.r;
        // The origin is within the endless cylinder. Between the two ends that means inside the
        // capsule, at distance 0; beyond them the ray can only enter through a cap, which was
        // tested above.
        if (C <= 0) {
            float along = glm::dot(oc, u);
            if (along >= 0 && along <= len) best = 0;
        } else if (A > 1e-12f) {
            float disc = B * B - A * C;
            if (disc >= 0) {
                float root = (-B - std::sqrt(disc)) / A;
                // The root is for an endless cylinder, so it counts only where it lies between the
                // segment's ends.
                float along = glm::dot(oc + d * root, u);
                if (root >= 0 && along >= 0 && along <= len) best = std::min(best, root);
            }
        }
    }
    if (best == std::numeric_limits<float>::max()) return false;
    t = best;
    return true;
}

// Ray against an axis-aligned box in its own space (slab test).
bool HitBox(const glm::vec3& o, const glm::vec3& d, const glm::vec3& lo, const glm::vec3& hi, float& t) {
    // Starting at 0 makes a ray from inside the box hit at distance 0 and rules out boxes behind
    // the origin.
    float tmin = 0, tmax = std::numeric_limits<float>::max();
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces would divide by almost zero; it misses only if it
        // starts outside them.
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return false;
            continue;
        }
        // Example: from x = -5 along +x against a box from -1 to 1, the slab is entered at 4 and
        // left at 6. The latest entry over the three axes is the hit, unless an exit comes before
        // it.
        float t1 = (lo[i] - o[i]) / d[i];
        float t2 = (hi[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    t = tmin;
    return true;
}

void BoxLocal(const BoxCollider* b, glm::vec3& lo, glm::vec3& hi) {
    glm::vec3 sc = b->transform()->lossyScale();
    // A negative scale swaps the two corners, so the smaller and the larger are sorted out per
    // axis again.
    lo = glm::min((b->center - b->size * 0.5f) * sc, (b->center + b->size * 0.5f) * sc);
    hi = glm::max((b->center - b->size * 0.5f) * sc, (b->center + b->size * 0.5f) * sc);
}

// The closest point of an oriented box to p.
glm::vec3 ClosestOnBox(const BoxCollider* b, const glm::vec3& p) {
    glm::vec3 lo, hi;
    BoxLocal(b, lo, hi);
    Transform* tf = b->transform();
    // Only rotation and position are undone, because BoxLocal has already put the scale into lo
    // and hi. A point inside the box is its own closest point, at distance 0.
    glm::vec3 local = glm::inverse(tf->rotation()) * (p - tf->position());
    return tf->position() + tf->rotation() * glm::clamp(local, lo, hi);
}

// Whether a segment-with-radius touches a box: the segment is walked in short
// steps for its closest approach (shapes here are few and the answer need not be exact).
bool SweptTouchesBox(const Swept& s, const BoxCollider* b) {
    float len = glm::length(s.b - s.a);
    // The steps are about one radius long, between 1 and 64 of them. A segment of length 2 with
    // radius 0.5 gets 5 steps, so 6 points 0.4 apart. A sphere's two points coincide.
    int steps = std::clamp(int(len / std::max(s.r, 0.05f)) + 1, 1, 64);
    for (int i = 0; i <= steps; ++i) {
        glm::vec3 p = s.a + (s.b - s.a) * (float(i) / float(steps));
        glm::vec3 q = ClosestOnBox(b, p);
        if (glm::dot(p - q, p - q) <= s.r * s.r) return true;
    }
    return false;
}

bool BoundsTouch(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(a.min(), b.max())) && glm::all(glm::lessThanEqual(b.min(), a.max()));
}

bool BoundsTouch(const Bounds& a, const glm::vec3& lo, const glm::vec3& hi) {
    return glm::all(glm::lessThanEqual(a.min(), hi)) && glm::all(glm::lessThanEqual(lo, a.max()));
}

// A unit vector along v, or against the ray when v has no length.
glm::vec3 OutwardOr(const glm::vec3& v, const glm::vec3& rayDir) {
    float len = glm::length(v);
    return len > 1e-6f ? v / len : -rayDir;
}

// The normal of the box face a point on the box lies on (the face nearest to it).
glm::vec3 BoxFaceNormal(const glm::vec3& p, const glm::vec3& lo, const glm::vec3& hi,
                        const glm::vec3& rayDir) {
    float best = std::numeric_limits<float>::max();
    glm::vec3 n = -rayDir;
    for (int i = 0; i < 3; ++i) {
        float dl = std::fabs(p[i] - lo[i]), dh = std::fabs(p[i] - hi[i]);
        // The strict comparison lets the first face win on an edge or corner: x before y before z,
        // and the low face before the high one.
        if (dl < best) {
            best = dl;
            n = glm::vec3(0);
            n[i] = -1;
        }
        if (dh < best) {
            best = dh;
            n = glm::vec3(0);
            n[i] = 1;
        }
    }
    return n;
}

// The colliders a query from a to b, widened by (ex, ez) on the ground plane,
// may meet, in no set order (every collider, in order, when the broad phase is
// off). The list is reused by the next query.
const std::vector<Collider*>& Candidates(const glm::vec3& a, const glm::vec3& b, float ex, float ez) {
    static std::vector<Collider*> list;
    auto& grid = ColliderGrid::Get();
    // Has to run before the list is made, as the callers then read the filed bounds of what they
    // get.
    grid.Sync();
    if (Physics::broadPhase)
        grid.Near(a, b, ex, ez, list);
    else
        grid.All(list);
    return list;
}

// Room around filed bounds in the quick tests that spare the exact shapes.
glm::vec3 Slack(const Bounds& b) {
    return ColliderGrid::Room(b);
}

bool ByOrder(const Collider* a, const Collider* b) {
    return a->order() < b->order();
}

// A ray against one collider: the entry distance, when it hits within maxDistance.
bool HitCollider(const Collider* c, const glm::vec3& o, const glm::vec3& d, float maxDistance, float& t) {
    switch (c->shape()) {
        case ColliderShape::Sphere: {
            Swept shape = ShapeOf(static_cast<const SphereCollider*>(c));
            return HitSphere(o, d, shape.a, shape.r, t) && t <= maxDistance;
        }
        case ColliderShape::Capsule:
            return HitCapsule(o, d, ShapeOf(static_cast<const CapsuleCollider*>(c)), t) && t <= maxDistance;
        case ColliderShape::Box: {
            auto* b = static_cast<const BoxCollider*>(c);
            Transform* tf = b->transform();
            glm::vec3 lo, hi;
            BoxLocal(b, lo, hi);
            glm::quat inv = glm::inverse(tf->rotation());
            // A rotation keeps lengths, so the distance found in the box's space is also the
            // distance in the world.
            return HitBox(inv * (o - tf->position()), inv * d, lo, hi, t) && t <= maxDistance;
        }
    }
    return false;
}

// The outward normal where a ray that hit a collider at distance t meets its surface.
glm::vec3 HitNormal(const Collider* c, const glm::vec3& o, const glm::vec3& d, float t) {
    const glm::vec3 p = o + d * t;
    switch (c->shape()) {
        case ColliderShape::Sphere:
            return OutwardOr(p - ShapeOf(static_cast<const SphereCollider*>(c)).a, d);
        case ColliderShape::Capsule: {
            Swept shape = ShapeOf(static_cast<const CapsuleCollider*>(c));
            glm::vec3 axis = shape.b - shape.a;
            float len2 = glm::dot(axis, axis);
            // The point of the capsule's axis closest to the hit, from 0 at one end to 1 at the
            // other. The normal leads away from it, which suits both the caps and the side.
            float u = len2 > 1e-12f ? std::clamp(glm::dot(p - shape.a, axis) / len2, 0.0f, 1.0f) : 0.0f;
            return OutwardOr(p - (shape.a + axis * u), d);
        }
        case ColliderShape::Box: {
            auto* b = static_cast<const BoxCollider*>(c);
            Transform* tf = b->transform();
            glm::vec3 lo, hi;
            BoxLocal(b, lo, hi);
            glm::quat inv = glm::inverse(tf->rotation());
            glm::vec3 ld = inv * d;
            return tf->rotation() * BoxFaceNormal(inv * (o - tf->position()) + ld * t, lo, hi, ld);
        }
    }
    return -d;
}

// False means that the shape is a box; callers rely on this when they cast to BoxCollider.
bool SweptOf(const Collider* c, Swept& out) {
    switch (c->shape()) {
        case ColliderShape::Sphere:
            out = ShapeOf(static_cast<const SphereCollider*>(c));
            return true;
        case ColliderShape::Capsule:
            out = ShapeOf(static_cast<const CapsuleCollider*>(c));
            return true;
        default:
            return false;
    }
}

bool Overlap(const Collider* x, const Collider* y) {
    // The physics step refiles every collider first, so the filed bounds are current.
    if (!BoundsTouch(x->filedBounds(), y->filedBounds())) return false;
    Swept a, b;
    bool sa = SweptOf(x, a), sb = SweptOf(y, b);
    // Compares squares, which spares the root: two shapes touch when the distance of their
    // segments is no more than both radii together.
    if (sa && sb) return SegmentDistance2(a, b) <= (a.r + b.r) * (a.r + b.r);
    if (sa) return SweptTouchesBox(a, static_cast<const BoxCollider*>(y));
    if (sb) return SweptTouchesBox(b, static_cast<const BoxCollider*>(x));
    return true;  // two boxes: their bounds touch
}

// The objects that carry a body (one not being destroyed), for BodyUnder.
void ObjectsWithBodies(std::unordered_set<const SceneObject*>& out) {
    out.clear();
    for (auto* body : Rigidbody::All())
        if (!body->isDestroyPending() && body->sceneObject()) out.insert(body->sceneObject());
}

// Whether a body sits on the component's object or on one above it.
bool BodyUnder(const Component* c, const std::unordered_set<const SceneObject*>& withBodies) {
    if (withBodies.empty()) return false;
    // Walks up through the parents, so a collider on a child object counts as part of the body
    // above it.
    for (Transform* t = c->transform(); t; t = t->parent())
        if (withBodies.count(t->sceneObject())) return true;
    return false;
}

// Kept from one step to the next, so the two sides are held as Ref, which is tested before the
// exit is told.
struct Contact {
    Ref<Component> a, b;
    bool seen = false;
};

std::map<std::pair<int, int>, Contact>& Contacts() {
    static std::map<std::pair<int, int>, Contact> contacts;
    return contacts;
}

void Tell(Component* self, Component* other, void (Component::*hook)(Component*)) {
    if (!self || !self->sceneObject()) return;
    // The hooks may change the object's component list, so the walk goes over a copy. Every live
    // component of the object is told, not just the collider, and Live is asked again right before
    // each call.
    std::vector<Component*> list;
    for (auto& c : self->sceneObject()->components()) list.push_back(c.get());
    for (auto* c : list)
        if (Live(c)) (c->*hook)(other);
}

// Registers the step when the program's statics are set up; autoSimulation is read on each run, so
// it can be switched at any time.
[[maybe_unused]] const bool g_physicsHook = Runtime::AddStandingHook(FramePhase::Physics, 0, [] {
    if (Physics::autoSimulation) Physics::Simulate(Time::fixedDeltaTime());
});

}  // namespace

bool Physics::IsCollider(const Component* c) {
    return dynamic_cast<const Collider*>(c) != nullptr;
}

bool Physics::IsTrigger(const Component* c) {
    auto* k = dynamic_cast<const Collider*>(c);
    return k && k->isTrigger;
}

Bounds Physics::GetBounds(const Component* c) {
    auto* k = dynamic_cast<const Collider*>(c);
    return k ? GetBounds(k) : Bounds{};
}

Bounds Physics::GetBounds(const Collider* c) {
    Bounds out;
    Swept s;
    // The box around both segment ends, widened by the radius on every side.
    if (SweptOf(c, s)) {
        out.SetMinMax(glm::min(s.a, s.b) - glm::vec3(s.r), glm::max(s.a, s.b) + glm::vec3(s.r));
    } else if (c->shape() == ColliderShape::Box) {
        auto* b = static_cast<const BoxCollider*>(c);
        glm::vec3 lo, hi;
        BoxLocal(b, lo, hi);
        Transform* tf = b->transform();
        glm::vec3 at = tf->position();
        glm::quat turn = tf->rotation();
        out.center = at + turn * ((lo + hi) * 0.5f);
        for (int i = 0; i < 8; ++i) {
            // The bits of i pick the corner: i = 5 is binary 101, so high x, low y, high z. The
            // first corner sets the bounds, so the default ones do not get mixed in.
            glm::vec3 corner(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
            glm::vec3 w = at + turn * corner;
            if (i == 0)
                out.SetMinMax(w, w);
            else
                out.Encapsulate(w);
        }
    }
    return out;
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    float len = glm::length(direction);
    // A direction of no length cannot be normalised, so there are no hits. Other lengths do not
    // matter: distances are in world units.
    if (len <= 0 || maxDistance < 0) return hits;
    glm::vec3 d = direction / len;
    static std::vector<std::pair<RaycastHit, uint64_t>> found;
    found.clear();
    const glm::vec3 end = origin + d * maxDistance;
    const glm::vec3 lo = glm::min(origin, end), hi = glm::max(origin, end);
    for (auto* c : Candidates(origin, end, 0, 0)) {
        float t = 0;
        if (broadPhase) {  // the ray must reach the filed box first
            const glm::vec3& blo = c->roomyMin();
            const glm::vec3& bhi = c->roomyMax();
            // Where it does, it enters the box within the ray's own box widened by room.x.
            const float r = c->room().x;
            if (blo.x > hi.x + r || blo.y > hi.y + r || blo.z > hi.z + r || bhi.x < lo.x - r ||
                bhi.y < lo.y - r || bhi.z < lo.z - r)
                continue;
            if (!HitBox(origin, d, blo, bhi, t) || t > maxDistance + r) continue;
        }
        // Comes after the box test, which is cheaper and drops most far-off colliders without
        // looking at their object.
        if (!Usable(c, layerMask)) continue;
        if (HitCollider(c, origin, d, maxDistance, t))
            found.push_back({{origin + d * t, HitNormal(c, origin, d, t), t, c, c->transform()}, c->order()});
    }
    // Nearest first; at equal distances the collider made first.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.first.distance != b.first.distance ? a.first.distance < b.first.distance
                                                    : a.second < b.second;
    });
    hits.reserve(found.size());
    for (auto& f : found) hits.push_back(f.first);
    return hits;
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
    // Collects and sorts all hits, then takes the nearest; hit is left as it was when there is
    // none.
    auto hits = RaycastAll(origin, direction, maxDistance, layerMask);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<Component*> Physics::OverlapSphere(const glm::vec3& center, float radius, int layerMask) {
    std::vector<Collider*> touching;
    Swept probe{center, center, radius};
    Bounds box;
    box.SetMinMax(center - glm::vec3(radius), center + glm::vec3(radius));
    for (auto* c : Candidates(center, center, radius, radius)) {
        if (!Usable(c, layerMask)) continue;
        if (broadPhase) {  // the sphere's box must meet the filed box first
            Bounds fb = c->filedBounds();
            // The size spans both sides, so it grows by twice the room.
            fb.size += 2.0f * Slack(fb);
            if (!BoundsTouch(box, fb)) continue;
        }
        Swept s;
        // The probe is a segment of no length, so one distance test serves spheres and capsules
        // alike.
        bool touches = SweptOf(c, s) ? SegmentDistance2(probe, s) <= (radius + s.r) * (radius + s.r)
                                     : SweptTouchesBox(probe, static_cast<BoxCollider*>(c));
        if (touches) touching.push_back(c);
    }
    std::sort(touching.begin(), touching.end(), ByOrder);
    return {touching.begin(), touching.end()};
}

bool Physics::BoxCast(const glm::vec3& center, const glm::vec3& halfExtents, const glm::vec3& direction,
                      RaycastHit& hit, float maxDistance, int layerMask) {
    float len = glm::length(direction);
    if (len <= 0 || maxDistance < 0) return false;
    glm::vec3 d = direction / len;
    bool found = false;
    float best = std::numeric_limits<float>::max();
    uint64_t bestOrder = 0;
    const glm::vec3 end = center + d * maxDistance;
    // The sweep's own box, with room for rounding: a box it meets overlaps it.
    const glm::vec3 room(1e-3f + 1e-4f * (maxDistance + MaxAbs(center) + MaxAbs(halfExtents)));
    const glm::vec3 lo = glm::min(center, end) - glm::abs(halfExtents) - room;
    const glm::vec3 hi = glm::max(center, end) + glm::abs(halfExtents) + room;
    for (auto* c : Candidates(center, end, std::fabs(halfExtents.x), std::fabs(halfExtents.z))) {
        // The filed bounds are the current ones once the query has synced the grid.
        Bounds b;
        if (broadPhase) {
            b = c->filedBounds();
            if (!BoundsTouch(b, lo, hi)) continue;
        }
        if (!Usable(c, layerMask)) continue;
        if (!broadPhase) b = GetBounds(c);
        float t = 0;
        // Growing the target by the half extents lets the moving box be treated as a ray from its
        // centre. With a half extent of 0.5 and a target starting at x = 4, a sweep from x = 0
        // stops at 3.5. Candidates come in no set order, so equal distances go to the collider
        // made first.
        if (HitBox(center, d, b.min() - halfExtents, b.max() + halfExtents, t) && t <= maxDistance &&
            (t < best || (t == best && c->order() < bestOrder))) {
            best = t;
            bestOrder = c->order();
            // The point is the centre of the swept box when it stops, not the place of contact,
            // and the normal simply faces back along the sweep.
            hit = {center + d * t, -d, t, c, c->transform()};
            found = true;
        }
    }
    return found;
}

void Physics::Simulate(float dt) {
    // A body the step moves cannot make or end another. Most scenes hold only
    // kinematic bodies: then the scene walk that orders the moves is spared.
    bool anyDynamic = false;
    for (auto* body : Rigidbody::All())
        if (!body->isKinematic && !body->isDestroyPending() && body->sceneObject()) {
            anyDynamic = true;
            break;
        }
    if (anyDynamic)
        for (auto* body : ComponentScan::Find<Rigidbody>()) {
            if (body->isKinematic || !Live(body)) continue;
            if (body->useGravity) body->velocity += gravity * dt;
            // Dividing by 1 + drag * dt slows the body without turning it around, even for a large
            // drag. Drag 1 at dt 0.02 keeps about 98% of the velocity.
            body->velocity *= 1.0f / (1.0f + body->drag * dt);
            body->angularVelocity *= 1.0f / (1.0f + body->angularDrag * dt);
            Transform* tf = body->transform();
            // Uses the velocity just updated: from rest with a pull of -10 and dt 0.02 it is -0.2,
            // so the body already moves -0.004 in this step.
            tf->setPosition(tf->position() + body->velocity * dt);
            float spin = glm::length(body->angularVelocity) * dt;
            // Without this check a body that does not turn would have a zero vector normalised as
            // its axis.
            if (spin > 1e-9f)
                tf->setRotation(glm::angleAxis(spin, glm::normalize(body->angularVelocity)) * tf->rotation());
        }
    auto& contacts = Contacts();
    for (auto& [key, contact] : contacts) contact.seen = false;
    auto& grid = ColliderGrid::Get();
    // Comes after the moves, since Overlap and TouchingPairs read the filed bounds.
    grid.Refile();
    // The live colliders in order, each with what a pair needs of it.
    struct Entry {
        Collider* c;
        bool trigger;
        bool body;
    };
    static std::unordered_set<const SceneObject*> withBodies;
    ObjectsWithBodies(withBodies);
    std::vector<Entry> live;
    // Gives a collider's place in the live list. One that is missing here is not live, and its
    // pairs are dropped below.
    std::unordered_map<const Collider*, size_t> index;
    for (auto* c : grid.All())
        if (Live(c)) {
            index[c] = live.size();
            live.push_back({c, c->isTrigger, BodyUnder(c, withBodies)});
        }
    std::vector<std::pair<Component*, Component*>> entered, stayed;
    auto pair = [&](const Entry& x, const Entry& y) {
        Collider* a = x.c;
        Collider* b = y.c;
        // The cheap conditions come before the shape test: two different objects, at least one
        // trigger and at least one body.
        if (a->sceneObject() == b->sceneObject()) return;
        if (!x.trigger && !y.trigger) return;
        if (!x.body && !y.body) return;
        if (!Overlap(a, b)) return;
        int ia = a->instanceId(), ib = b->instanceId();
        // The smaller id goes first, so a pair finds its contact whichever way round it comes.
        std::pair<int, int> key{std::min(ia, ib), std::max(ia, ib)};
        auto it = contacts.find(key);
        if (it == contacts.end()) {
            contacts[key] = Contact{a, b, true};
            entered.push_back({a, b});
        } else {
            // What stays unseen after all pairs is taken as ended below.
            it->second.seen = true;
            stayed.push_back({a, b});
        }
    };
    if (!broadPhase) {
        for (size_t i = 0; i < live.size(); ++i)
            for (size_t j = i + 1; j < live.size(); ++j) pair(live[i], live[j]);
    } else {
        // The pairs whose filed boxes touch (no other pair can overlap), in the
        // order of the live list: by the first, then the second.
        static std::vector<std::pair<Collider*, Collider*>> touching;
        static std::vector<std::pair<size_t, size_t>> pairs;
        grid.TouchingPairs(touching);
        pairs.clear();
        for (auto& [x, y] : touching) {
            auto ix = index.find(x);
            if (ix == index.end()) continue;
            auto iy = index.find(y);
            if (iy == index.end()) continue;
            // Pairs are put the same way round and doubles removed before use. A pair handled
            // twice would find the contact it had just made and be reported as both entered and
            // stayed.
            pairs.push_back({std::min(ix->second, iy->second), std::max(ix->second, iy->second)});
        }
        std::sort(pairs.begin(), pairs.end());
        pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
        for (auto& [i, j] : pairs) pair(live[i], live[j]);
    }
    std::vector<std::pair<Ref<Component>, Ref<Component>>> exited;
    // A contact also ends here when one side is no longer live, not just when the two move apart.
    for (auto it = contacts.begin(); it != contacts.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        exited.push_back({it->second.a, it->second.b});
        it = contacts.erase(it);
    }
    // Handlers run after the walk, so that they may move, enable or destroy objects.
    for (auto& [a, b] : entered) {
        Tell(a, b, &Component::OnTriggerEnter);
        Tell(b, a, &Component::OnTriggerEnter);
    }
    for (auto& [a, b] : stayed) {
        Tell(a, b, &Component::OnTriggerStay);
        Tell(b, a, &Component::OnTriggerStay);
    }
    for (auto& [a, b] : exited) {
        if (a && b) {
            Tell(a.get(), b.get(), &Component::OnTriggerExit);
            Tell(b.get(), a.get(), &Component::OnTriggerExit);
        }
    }
}

void Physics::ResetContacts() {
    // Sends no exit. Pairs that still overlap in the next step count as entered again.
    Contacts().clear();
}

}  // namespace engine
