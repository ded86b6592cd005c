#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

namespace {

bool Usable(const Component* c, int layerMask) {
    const SceneObject* obj = c->sceneObject();
    if (!obj || !obj->activeInHierarchy()) return false;
    if (auto* b = dynamic_cast<const Behaviour*>(c); b && !b->enabled()) return false;
    return (layerMask & (1 << obj->layer())) != 0;
}

// Ray against a sphere; t is the entry distance (0 when the origin is inside).
bool HitSphere(const glm::vec3& o, const glm::vec3& d, const glm::vec3& c, float r, float& t) {
    glm::vec3 oc = o - c;
    float b = glm::dot(oc, d);
    float cc = glm::dot(oc, oc) - r * r;
    if (cc <= 0) {
        t = 0;
        return true;
    }
    float disc = b * b - cc;
    if (disc < 0 || b > 0) return false;
    t = -b - std::sqrt(disc);
    return t >= 0;
}

// Ray against an axis-aligned box in its own space (slab test).
bool HitBox(const glm::vec3& o, const glm::vec3& d, const glm::vec3& lo, const glm::vec3& hi, float& t) {
    float tmin = 0, tmax = std::numeric_limits<float>::max();
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return false;
            continue;
        }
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

}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    float len = glm::length(direction);
    if (len <= 0 || maxDistance < 0) return hits;
    glm::vec3 d = direction / len;
    for (auto* s : FindObjectsOfType<SphereCollider>()) {
        if (!Usable(s, layerMask)) continue;
        Transform* tf = s->transform();
        glm::vec3 sc = tf->lossyScale();
        float r = s->radius * std::max({std::fabs(sc.x), std::fabs(sc.y), std::fabs(sc.z)});
        glm::vec3 c = tf->position() + tf->rotation() * (s->center * sc);
        float t = 0;
        if (HitSphere(origin, d, c, r, t) && t <= maxDistance) hits.push_back({origin + d * t, t, s, tf});
    }
    for (auto* b : FindObjectsOfType<BoxCollider>()) {
        if (!Usable(b, layerMask)) continue;
        Transform* tf = b->transform();
        glm::vec3 sc = tf->lossyScale();
        glm::quat inv = glm::inverse(tf->rotation());
        glm::vec3 lo = glm::min((b->center - b->size * 0.5f) * sc, (b->center + b->size * 0.5f) * sc);
        glm::vec3 hi = glm::max((b->center - b->size * 0.5f) * sc, (b->center + b->size * 0.5f) * sc);
        glm::vec3 lo2 = inv * (origin - tf->position());
        glm::vec3 ld = inv * d;
        float t = 0;
        if (HitBox(lo2, ld, lo, hi, t) && t <= maxDistance) hits.push_back({origin + d * t, t, b, tf});
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
    auto hits = RaycastAll(origin, direction, maxDistance, layerMask);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

}  // namespace engine
