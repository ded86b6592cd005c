// A beam: burns its target for a set time from the dealer's launch point. Each
// update it casts a ray from the dealer toward where the target stood when the
// beam started; while the ray meets the target's collider, damage accrues at
// `_atk` per second and is applied in whole points. It ends once, when its time
// is up or its target is destroyed, with its completion.
#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "framework/UpdatableBehaviour.h"

namespace QXPackage::Vorlane {

class GridMover;

class HexLaserBullet : public UpdatableBehaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.HexLaserBullet";

    int32_t _teamID = 0;
    int32_t _atk = 0;  // damage per second
    engine::Ref<GridMover> _target;
    engine::Ref<GridMover> _dealer;
    bool _counterattack = false;
    std::function<void()> onComplete;
    std::vector<engine::RaycastHit> shootHits;
    glm::vec3 _direction{0};
    engine::Ref<engine::LineRenderer> laserBullet;
    std::shared_ptr<engine::Material> _mat;
    int _mask = engine::Physics::AllLayers;
    float searchDis = 700.0f;
    engine::Ref<engine::Transform> explosionPtc;
    int32_t _launcherPos = 0;
    engine::AnimationCurve laserWidthMultiAnim;
    engine::AnimationCurve laserWidthAnim;
    float laserMultiWidth = 10.0f;
    float startTime = 0;
    float endTime = 0;
    float matDist = 0;
    float matSpeed = -8.0f;
    float _totalDamage = 0;
    bool _isHit = false;

    void SetTarget(int32_t dmg, float time, bool counterattack, GridMover* target, GridMover* dealer,
                   int32_t launcherPos, std::function<void()> callback);
    void enemyDestroy(GridMover* other);
    void StopFire();

    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
    void OnFixedUpdate(float, float, float, float) override {}
    void OnLateUpdate(float, float, float, float) override {}
    void DoOnDisable() override;

    bool ended() const { return _ended; }
    // The beam texture repeats once per 100 units of drawn length and scrolls
    // by the signed fractional part of speed x time.
    static glm::vec2 BeamTextureScale(float drawnLength);
    static glm::vec2 BeamTextureOffset(float speed, float now);
    // Damage applied so far by this beam (whole points).
    int32_t applied() const { return _applied; }

    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("_teamID", _teamID);
        v("laserBullet", laserBullet);
        v("_mask", _mask);
        v("explosionPtc", explosionPtc);
        v("laserWidthMultiAnim", laserWidthMultiAnim);
        v("laserWidthAnim", laserWidthAnim);
        v("laserMultiWidth", laserMultiWidth);
        v("matSpeed", matSpeed);
    }

private:
    void Listen(bool on);
    static float Width(const engine::AnimationCurve& curve, float t);
    bool _ended = true;
    int32_t _applied = 0;
    engine::Ref<GridMover> _listening;
};

}  // namespace QXPackage::Vorlane
