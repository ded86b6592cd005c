// The beam of a laser mount: it deals its whole damage when it starts, then is
// drawn each frame from the mount to what it meets on the way to its actor (a
// box sweep, then a ray that may switch the beam to another actor in between).
// Its width follows two curves over the beam's time; its texture tiles once per
// 100 units of drawn length and scrolls with time. A beam that finds nothing
// stops its ship's lasers 0.2 s later.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"

namespace QXPackage::Vorlane {

class Agent;
class LaserCannon;

class LaserBullet : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.LaserBullet";

    int32_t _teamID = 0;
    double atk = 0;
    engine::Ref<engine::Transform> _cannonTf;
    std::vector<engine::RaycastHit> shootHits;
    engine::RaycastHit _hit, _hit2;
    engine::Ref<engine::LineRenderer> laserBullet;
    std::shared_ptr<engine::Material> _mat;
    int _mask = engine::Physics::AllLayers;
    float searchDis = 700;
    engine::Ref<engine::Transform> explosionPtc;
    engine::AnimationCurve laserWidthMultiAnim;
    engine::AnimationCurve laserWidthAnim;
    float laserMultiWidth = 10;
    float startTime = 0;
    float endTime = 0;
    float matDist = 0;
    float matSpeed = -8;
    engine::Ref<LaserCannon> _parent;
    bool _isFire = false;
    engine::Ref<Agent> _tAgent;
    engine::Ref<engine::Component> _tCollider;
    engine::Ref<Agent> _tAgent2;
    engine::Ref<Agent> _target;

    void Fire(engine::Transform* cannon, float range, float time, int mask, double dmg, Agent* target,
              LaserCannon* parent);
    void StopFire();
    void EnforceStopFire();
    glm::vec3 CheckObjectPos();
    glm::vec3 CheckObjectPosition3();

    void Update() override;

    // The width share of the beam's time at now (0 when the span is empty).
    float TimeShare(float now) const;

    template <class V>
    void Fields(V& v) {
        v("_teamID", _teamID);
        v("laserBullet", laserBullet);
        v("_mask", _mask);
        v("searchDis", searchDis);
        v("explosionPtc", explosionPtc);
        v("laserWidthMultiAnim", laserWidthMultiAnim);
        v("laserWidthAnim", laserWidthAnim);
        v("laserMultiWidth", laserMultiWidth);
        v("matSpeed", matSpeed);
    }

private:
    // The end point of the beam; `schedule` asks for the stop when nothing is met.
    glm::vec3 FindEnd(bool schedule);
};

}  // namespace QXPackage::Vorlane
