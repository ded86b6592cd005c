/*
 * Runs a beam from Fire to StopFire. Fire stores the mount, mask and actor and deals the damage
 * once; Update then asks FindEnd for the end point and applies it to line, texture and effect.
 * FindEnd does more than measure: it sets matDist for the texture and may replace _tAgent, at
 * which the next sweep then aims.
 */
#include "game/units/LaserBullet.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/units/Agent.h"
#include "game/units/HexLaserBullet.h"
#include "game/units/LaserCannon.h"

namespace QXPackage::Vorlane {
namespace {

// The collider that was hit may sit on a child of the actor, so the search climbs the parents;
// null means none has an Agent.
Agent* AgentOnOrAbove(engine::Transform* t) {
    for (; t; t = t->parent())
        if (auto* a = t->sceneObject()->GetComponent<Agent>()) return a;
    return nullptr;
}

// An empty curve counts as 1, so it leaves the width unchanged.
float Curve(const engine::AnimationCurve& c, float t) {
    return c.keys.empty() ? 1.0f : c.Evaluate(t);
}

}  // namespace

void LaserBullet::Fire(engine::Transform* cannon, float, float time, int mask, double dmg, Agent* target,
                       LaserCannon* parent) {
    _mask = mask;
    atk = dmg;
    startTime = engine::Time::time();
    endTime = startTime + time;
    _parent = parent;
    _cannonTf = cannon;
    _target = target;
    _tAgent = target;
    if (explosionPtc) explosionPtc->sceneObject()->SetActive(true);
    // CheckObjectPos reads the mount, mask and _tAgent, so they must be set above. It may switch
    // _tAgent, but the damage still goes to _target.
    if (_target) _target->Damage(_teamID, dmg, cannon, CheckObjectPos());
    if (laserBullet) {
        laserBullet->setEnabled(true);
        _mat = laserBullet->material();
    }
    _isFire = true;
}

void LaserBullet::StopFire() {
    _tAgent = nullptr;
    _tCollider = nullptr;
    _isFire = false;
    engine::Destroy(sceneObject());
}

void LaserBullet::EnforceStopFire() {
    if (explosionPtc) explosionPtc->sceneObject()->SetActive(false);
    // The stop goes up to the mount's owner rather than ending this beam alone.
    if (_parent && _parent->_parent) _parent->_parent->StopFire();
}

glm::vec3 LaserBullet::CheckObjectPos() {
    return FindEnd(false);
}

glm::vec3 LaserBullet::CheckObjectPosition3() {
    return FindEnd(true);
}

glm::vec3 LaserBullet::FindEnd(bool schedule) {
    engine::Transform* cannon = _cannonTf.get();
    if (!cannon) return transform()->position();
    glm::vec3 from = cannon->position();
    if (_tAgent) {
        glm::vec3 to = _tAgent->transform()->position() - from;
        // The length test keeps normalize from dividing by zero when mount and actor coincide.
        if (glm::dot(to, to) > 1e-12f &&
            engine::Physics::BoxCast(from, {0.1f, 16, 0.1f}, glm::normalize(to), _hit, searchDis, _mask)) {
            // Update moves the effect only after this call, so the ray runs towards the end point
            // of the frame before.
            glm::vec3 fx = explosionPtc ? explosionPtc->position() : _hit.point;
            glm::vec3 ray = fx - from;
            if (glm::dot(ray, ray) > 1e-12f &&
                engine::Physics::Raycast(from, glm::normalize(ray), _hit2, searchDis, _mask)) {
                _tAgent2 = AgentOnOrAbove(_hit2.transform);
                if (_tAgent2 && _tAgent2 != _tAgent) {
                    _tAgent = _tAgent2;
                    matDist = _hit2.distance;
                    _tCollider = _hit2.collider;
                    return _hit2.point;
                }
            }
            matDist = _hit.distance;
            return _hit.transform->position();
        }
    }
    matDist = searchDis;
    // Only Update's call schedules the stop; the one made while firing just needs a position.
    if (schedule) Invoke("EnforceStopFire", 0.2f);
    return from + cannon->forward() * searchDis;
}

float LaserBullet::TimeShare(float now) const {
    // A beam fired at 10 for 2 seconds has share 0.25 at 10.5. Equal times would divide by zero.
    if (endTime == startTime) return 0;
    return std::clamp((now - startTime) / (endTime - startTime), 0.0f, 1.0f);
}

void LaserBullet::Update() {
    if (!_cannonTf || !_isFire) return;
    glm::vec3 end = CheckObjectPosition3();
    if (explosionPtc) explosionPtc->setPosition(end);
    float now = engine::Time::time();
    float width =
        laserMultiWidth * Curve(laserWidthMultiAnim, TimeShare(now)) * Curve(laserWidthAnim, TimeShare(now));
    if (laserBullet) {
        laserBullet->setPositionCount(2);
        laserBullet->SetPosition(0, _cannonTf->position());
        laserBullet->SetPosition(1, end);
        laserBullet->startWidth = laserBullet->endWidth = width;
    }
    if (_mat) {
        // Uses the matDist that FindEnd has just stored for this frame.
        _mat->SetTextureScale("_MainTex", HexLaserBullet::BeamTextureScale(matDist));
        _mat->SetTextureOffset("_MainTex", HexLaserBullet::BeamTextureOffset(matSpeed, now));
    }
    if (explosionPtc) explosionPtc->sceneObject()->SetActive(width != 0);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::LaserBullet) {
    type.Method("EnforceStopFire", &QXPackage::Vorlane::LaserBullet::EnforceStopFire);
}
