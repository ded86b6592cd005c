/*
 * Runs a timed beam from SetTarget() until StopFire(). Each OnUpdate() casts the ray, adds up
 * damage, redraws the line and its texture, and then compares the time with endTime. Expiry, a
 * lost dealer or target, and the target's onDestroy all lead to StopFire(), where _ended makes the
 * completion run once. _ended starts as true, so a beam does nothing until it is given a target.
 */
#include "game/units/HexLaserBullet.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/units/GridMover.h"
#include "game/units/UnitCollider.h"

namespace QXPackage::Vorlane {

void HexLaserBullet::SetTarget(int32_t dmg, float time, bool counterattack, GridMover* target,
                               GridMover* dealer, int32_t launcherPos, std::function<void()> callback) {
    _target = target;
    _dealer = dealer;
    _launcherPos = launcherPos;
    onComplete = std::move(callback);
    _counterattack = counterattack;
    _direction =
        target && dealer ? target->transform()->position() - dealer->transform()->position() : glm::vec3(0);
    // Total damage becomes a whole rate per second, so the sum can differ slightly: 100 over 3 s
    // gives 33 per second, about 99 in all. A time of 0 or less keeps dmg as the rate.
    _atk = time > 0 ? int32_t(std::nearbyint(float(dmg) / time)) : dmg;
    _totalDamage = 0;
    _applied = 0;
    _ended = false;
    Listen(true);
    startTime = engine::Time::time();
    endTime = startTime + time;
    searchDis = glm::length(_direction);
    if (laserBullet) {
        laserBullet->setEnabled(true);
        if (!_mat) _mat = laserBullet->material();
    }
}

void HexLaserBullet::Listen(bool on) {
    // _listening remembers who was subscribed to, since _target may already be the new one here.
    if (_listening) _listening->onDestroy -= QXListener<GridMover*>(this, &HexLaserBullet::enemyDestroy);
    _listening = nullptr;
    if (on && _target) {
        _target->onDestroy += QXListener<GridMover*>(this, &HexLaserBullet::enemyDestroy);
        _listening = _target;
    }
}

void HexLaserBullet::enemyDestroy(GridMover* other) {
    (void)other;
    StopFire();
}

void HexLaserBullet::DoOnDisable() {
    Listen(false);
}

glm::vec2 HexLaserBullet::BeamTextureScale(float drawnLength) {
    return {drawnLength / 100.0f, 1.0f};
}

glm::vec2 HexLaserBullet::BeamTextureOffset(float speed, float now) {
    // fmod keeps the sign: speed -8 at 0.3 s gives -2.4 and so an offset of -0.4.
    return {std::fmod(speed * now, 1.0f), 0.0f};
}

float HexLaserBullet::Width(const engine::AnimationCurve& curve, float t) {
    // An empty curve counts as 1 and leaves the width unchanged.
    return curve.keys.empty() ? 1.0f : curve.Evaluate(t);
}

void HexLaserBullet::OnUpdate(float deltaTime, float, float currentTime, float) {
    if (_ended) return;
    // A beam whose dealer or target is gone ends, so that its attack completes.
    if (!_dealer || !_target) {
        StopFire();
        return;
    }
    if (_target->_isAlive) {
        glm::vec3 from = _dealer->transform()->position();
        // Where the beam is drawn to if the ray misses: along the dealer's current forward, while
        // the ray itself keeps the direction stored at the start.
        glm::vec3 hitPoint = from + _dealer->transform()->forward() * searchDis;
        matDist = searchDis;
        bool hit = false;
        shootHits = engine::Physics::RaycastAll(from, _direction, searchDis, _mask);
        for (const auto& h : shootHits) {
            auto* uc = h.transform ? h.transform->sceneObject()->GetComponent<UnitCollider>() : nullptr;
            // Other colliders are passed over, so they do not shield the target.
            if (uc && uc->unit == _target) {
                hitPoint = h.point;
                matDist = h.distance;
                hit = true;
                break;
            }
        }
        _isHit = hit;
        if (hit) {
            // The fraction is carried over: at 25 per second and 0.016 s updates, 0.4 builds up to
            // 1.2 on the third, which applies 1 and keeps 0.2.
            _totalDamage += float(_atk) * deltaTime;
            if (_totalDamage >= 1) {
                float whole = std::floor(_totalDamage);
                _totalDamage -= whole;
                _applied += int32_t(whole);
                _target->GetDamage(int32_t(whole), _dealer.get(), hitPoint, _counterattack);
                if (_ended) return;  // the hit destroyed the target and ended the beam
            }
        }
        if (explosionPtc) explosionPtc->setPosition(hitPoint);
        if (laserBullet) {
            laserBullet->setPositionCount(2);
            laserBullet->SetPosition(0, _dealer->LaunchPosition(_launcherPos));
            laserBullet->SetPosition(1, hitPoint);
            // Progress from 0 to 1 for the width curves; a beam of no duration uses 0 instead of
            // dividing by zero.
            float t = endTime > startTime
                          ? std::clamp((currentTime - startTime) / (endTime - startTime), 0.0f, 1.0f)
                          : 0.0f;
            float w = laserMultiWidth * Width(laserWidthMultiAnim, t) * Width(laserWidthAnim, t);
            laserBullet->startWidth = laserBullet->endWidth = w;
        }
        if (_mat) {
            _mat->SetTextureScale("_MainTex", BeamTextureScale(matDist));
            _mat->SetTextureOffset("_MainTex", BeamTextureOffset(matSpeed, currentTime));
        }
        if (endTime > currentTime) return;
    }
    StopFire();
}

void HexLaserBullet::StopFire() {
    if (_ended) return;
    _ended = true;
    Listen(false);
    // Moved out and cleared before the call, so the completion cannot run a second time.
    auto done = std::move(onComplete);
    onComplete = nullptr;
    if (done) done();
    sceneObject()->SetActive(false);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::HexLaserBullet) {
    type.BaseType<QXPackage::UpdatableBehaviour>();
}
