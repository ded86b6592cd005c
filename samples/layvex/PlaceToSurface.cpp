/*
 * Moves an object along a direction until it touches a plane or a collider, turning it to fit if
 * asked. Attach first finds the surface point P and normal N, then the object's own contact point
 * Q and normal M by casting a ray back at it, and finally shifts the object by P - Q. Boxes added
 * for the second cast are kept in _attachCollider and removed before it returns. A zero normal
 * means "nothing hit" throughout.
 */
#include "samples/layvex/PlaceToSurface.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Plane.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "samples/layvex/PhysicSimulation.h"

namespace Quenby::Layvex {

using engine::SceneObject;
using engine::Transform;

namespace {

// Vectors of almost no length become zero, which avoids dividing by a tiny number and lets IsZero
// detect them.
glm::vec3 Normalised(const glm::vec3& v) {
    float len = glm::length(v);
    return len > 1e-5f ? v / len : glm::vec3(0);
}

bool IsZero(const glm::vec3& v) {
    return v.x == 0 && v.y == 0 && v.z == 0;
}

// Tells whether a hit belongs to the object being placed, counting its children; a null hit does
// not.
bool OnOrBelow(const Transform* hit, const Transform* t) {
    return hit && (hit == t || hit->IsChildOf(t));
}

// The shortest rotation that carries one direction onto another.
glm::quat FromTo(const glm::vec3& from, const glm::vec3& to) {
    glm::vec3 a = glm::normalize(from), b = glm::normalize(to);
    float d = glm::dot(a, b);
    if (d >= 1 - 1e-6f) return glm::quat(1, 0, 0, 0);
    // For opposite directions the cross product vanishes, so any axis at right angles to a will
    // do. If a lies along x, the first try gives zero and y is used instead.
    if (d <= -1 + 1e-6f) {
        glm::vec3 axis = glm::cross(glm::vec3(1, 0, 0), a);
        if (glm::length(axis) < 1e-6f) axis = glm::cross(glm::vec3(0, 1, 0), a);
        return glm::angleAxis(3.14159265f, glm::normalize(axis));
    }
    glm::vec3 axis = glm::cross(a, b);
    // Builds the quaternion without computing the angle. For directions at 90 degrees d is 0, s is
    // 1.414 and w is 0.707, the cosine of 45 degrees.
    float s = std::sqrt((1 + d) * 2);
    return glm::quat(s * 0.5f, axis.x / s, axis.y / s, axis.z / s);
}

}  // namespace

void PlaceToSurface::AddCollider(Transform* t) {
    PhysicSimulation::AttachColliders(t, _attachCollider, false);
}

void PlaceToSurface::RemoveCollider() {
    for (auto& o : _attachCollider)
        if (o)
            if (auto* c = o->GetComponent<engine::BoxCollider>()) engine::DestroyImmediate(c);
    _attachCollider.clear();
}

// Returns false, with the object unmoved, when it is null, outside a scene, a prototype, or has no
// surface to meet. These exits come before any collider is added.
bool PlaceToSurface::Attach(SceneObject* obj, glm::vec3 dir, int, const glm::vec3& posOffset,
                            SurfaceType surfaceType, float surfaceHeight, AlignMethod alignMethod,
                            glm::vec3 upward, bool autoAttachCollider, float offsetHeight,
                            bool forceToHeight) {
    dir = Normalised(dir);
    upward = Normalised(upward);
    _attachCollider.clear();
    if (!obj || !obj->scene() || obj->isPrototype()) return false;
    Transform* t = obj->transform();

    glm::vec3 P(0), N(0);
    if (surfaceType == SurfaceType::Height) {
        engine::Plane plane(glm::vec3(0, 1, 0), glm::vec3(0, surfaceHeight, 0));
        glm::vec3 start = t->position() + posOffset;
        float d = plane.GetDistanceToPoint(start);
        // A start below the plane is moved back against dir by twice its depth. With dir straight
        // down and a depth of 3, it ends 3 above the plane and the ray can hit.
        if (d < 0) start += dir * (2 * d);
        engine::Ray ray{start, dir};
        float enter = 0;
        if (!plane.Raycast(ray, enter)) {
            engine::Log::Warning("No Surface Plane");
            return false;
        }
        P = ray.GetPoint(enter);
        N = glm::vec3(0, 1, 0);
    } else if (surfaceType == SurfaceType::Collider) {
        glm::vec3 start = t->position() + posOffset;
        float nearest = 1000000.0f;
        // Without a hit the start is drawn back and tried again, at 0, 1, 11, 111 and 1111 units
        // behind the first point. This finds surfaces that the object has already sunk through.
        for (int k = 0; k < 5; ++k) {
            for (auto& hit : engine::Physics::RaycastAll(start, dir, 1000000.0f)) {
                // The object's own colliders would otherwise be taken for the floor.
                if (OnOrBelow(hit.transform, t)) continue;
                if (hit.distance < nearest) {
                    nearest = hit.distance;
                    P = hit.point;
                    N = hit.normal;
                }
            }
            if (!IsZero(N)) break;
            start -= dir * std::pow(10.0f, float(k));
        }
        if (IsZero(N)) {
            engine::Log::Warning("No Surface. Attach Collider to Floor object");
            return false;
        }
    }

    // Done after the surface search; the cast below can find the object only through a collider.
    if (autoAttachCollider && !PhysicSimulation::HasAnyCollider(obj)) AddCollider(t);
    const bool turnUp = alignMethod == AlignMethod::Upward && !IsZero(upward);
    // The contact point is now sought on the object's own underside, opposite to upward, whatever
    // dir was passed in.
    if (turnUp) dir = -Normalised(t->TransformDirection(upward));

    glm::vec3 Q(0), M(0);
    float farthest = -1;
    // Starts far out on the surface side and looks back at the object, so it meets the side that
    // will touch. Of the object's own hits, the one farthest from the pivot is kept.
    for (auto& hit : engine::Physics::RaycastAll(t->position() + dir * 10000.0f, -dir, 100000.0f)) {
        if (!OnOrBelow(hit.transform, t)) continue;
        float d = glm::length(hit.point - t->position());
        if (d > farthest) {
            farthest = d;
            Q = hit.point;
            M = hit.normal;
        }
    }
    glm::vec3 offset;
    // With no collider of its own hit, the pivot is put on the surface instead.
    if (IsZero(M)) {
        if (turnUp && !IsZero(N)) t->setRotation(FromTo(t->TransformDirection(upward), N) * t->rotation());
        offset = P - t->position();
    } else {
        if (turnUp && !IsZero(N)) {
            // Q is held in local coordinates across the turn, so that it still names the same spot
            // on the object afterwards.
            glm::vec3 local = t->InverseTransformPoint(Q);
            t->setRotation(FromTo(t->TransformDirection(upward), N) * t->rotation());
            Q = t->TransformPoint(local);
        } else if (alignMethod == AlignMethod::NormalAlign && !IsZero(N)) {
            glm::vec3 local = t->InverseTransformPoint(Q);
            // Turns the touched face to look against the surface normal, then shifts the object so
            // that the contact point stays at Q.
            t->setRotation(FromTo(M, -N) * t->rotation());
            t->setPosition(t->position() + (Q - t->TransformPoint(local)));
        }
        offset = P - Q;
    }
    // offsetHeight lifts along the surface normal, not along world up.
    t->setPosition(t->position() + N * offsetHeight + offset);
    if (forceToHeight) {
        glm::vec3 p = t->position();
        // Overrides the height just found: the pivot itself, not the contact point, goes to
        // surfaceHeight.
        t->setPosition({p.x, surfaceHeight, p.z});
    }
    RemoveCollider();
    return true;
}

void PlaceToSurface::ToGround(int, SurfaceType, float, AlignMethod, const glm::vec3&, bool, float, bool) {}

void PlaceToSurface::ToSceneCamera(int, SurfaceType, float, AlignMethod, const glm::vec3&, bool, float,
                                   bool) {}

}  // namespace Quenby::Layvex
