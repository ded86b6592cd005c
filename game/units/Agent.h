// The base actor of the detailed battle scene: a ship model, an interceptor or
// a prototype on its own scene object. It keeps its team, weapon kinds, range,
// fire timing and hit points, offers the movement and aiming steps its
// subclasses combine each frame, and takes damage; at 0 hit points it explodes,
// leaves its slot in the turn controller's lists empty and is destroyed once.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/resources/LoadedObject.h"

namespace QXPackage::Vorlane {

class LaserCannon;

class Agent : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.Agent";

    engine::Ref<engine::Transform> _transform;
    int32_t _state = 0;
    int32_t _teamID = 0;
    bool _isInterceptor = false;
    bool _isMissile = false;
    bool _isPulse = false;
    bool _isLaser = false;
    engine::LoadedObject _pBullect;  // pulse shot template
    engine::LoadedObject _mBullect;  // missile template
    engine::LoadedObject _interceptor;
    std::vector<engine::Ref<LaserCannon>> _laserList;
    std::vector<engine::Ref<engine::Transform>> _firePoints;
    int32_t _fireIndex = 0;
    float _speed = 10;
    float _height = 0;
    float _angleSpeed = 2;
    float _range = 10;
    float _backRange = 0;
    float _doubleRange = 0;
    float _fireTime = 0;
    float _fireCoolTime = 0.5f;
    float _ShootingTime = 0;
    float _laserFireTime = 1;
    float _laserFireCoolTime = 0.5f;
    float _LaserShootingTime = 0;
    bool _laserFireOn = false;
    engine::Ref<engine::Transform> _targetTf;
    bool _isFire = false;
    bool _isCoolTime = false;
    float _currentfireTime = 0;
    glm::vec3 _movement{0};
    glm::quat _rollRotation{1, 0, 0, 0};
    glm::vec3 _pointPos{0};
    bool _isControll = false;
    double mHP = 0;
    double cHP = 0;
    double ATK = 0;
    double _tempHp = 0;
    int maskCheck = engine::Physics::AllLayers;
    engine::LoadedObject _exPos;  // explosion template

    engine::Transform* _myTf();
    float DoubleRange();

    void SetTarget(Agent* agent);
    void SetTarget(engine::Transform* tf);
    engine::Transform* GetTargetTf() const { return _targetTf.get(); }
    void SetPoint(glm::vec3 pos);
    bool SearchTarget();
    bool SearchPoint();
    bool CheckOutLine();
    void StopFire();
    void DestroyAgent();
    bool destroyed() const { return _destroyed; }

    virtual void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime);
    virtual void OnLateUpdate(float deltaTime, float smoothDeltaTime, float currentTime,
                              float currentRealTime);
    virtual bool ChackTarget();
    virtual void Move_Linear(float deltaTime);
    virtual bool Move_Curve(float deltaTime);
    virtual bool Move_Curve2(float deltaTime);
    virtual void Move_CurveZero(float deltaTime);
    virtual void RedefineRollRatation(float deltaTime);
    virtual void RedefineRollRatation2(float deltaTime);
    virtual bool EndTarget();
    virtual void LaserLogic(float deltaTime, int mask, double dmg);
    virtual void Damage(int id, double pow, engine::Transform* shooter, glm::vec3 pos);
    virtual void TempDamage(int id, double pow, engine::Transform* shooter);
    virtual void FireTime(float deltaTime);
    virtual void Fire();

    void Update() override;
    void LateUpdate() override;

    // The rotation that looks along dir with the world up (identity for a zero vector).
    static glm::quat LookRotation(glm::vec3 dir);
    // Degrees between two rotations, 0 when they are almost the same.
    static float AngleBetween(const glm::quat& a, const glm::quat& b);
    // Signed degrees from `from` to `to` about `axis` (0 for degenerate vectors).
    static float SignedAngle(glm::vec3 from, glm::vec3 to, glm::vec3 axis);
    // Turns towards _rollRotation by factor (clamped); true (and snapped) below 1 degree.
    bool TurnTowards(float factor);
    // Spawns a template at a position and rotation; none (with a log line) when it is missing.
    static engine::SceneObject* Spawn(const engine::LoadedObject& templ, glm::vec3 pos, glm::quat rot,
                                      const char* what);
    // Spawns an explosion effect at pos. An effect left empty shows nothing; the
    // log names the object the first time one of that name goes without.
    static engine::SceneObject* SpawnEffect(const engine::LoadedObject& effect,
                                            const engine::SceneObject* owner, glm::vec3 pos,
                                            const char* what);

    template <class V>
    void Fields(V& v) {
        v("_state", _state);
        v("_teamID", _teamID);
        v("_isInterceptor", _isInterceptor);
        v("_isMissile", _isMissile);
        v("_isPulse", _isPulse);
        v("_isLaser", _isLaser);
        v("_pBullect", _pBullect);
        v("_mBullect", _mBullect);
        v("_interceptor", _interceptor);
        v("_laserList", _laserList);
        v("_firePoints", _firePoints);
        v("_speed", _speed);
        v("_height", _height);
        v("_angleSpeed", _angleSpeed);
        v("_range", _range);
        v("_fireTime", _fireTime);
        v("_fireCoolTime", _fireCoolTime);
        v("_laserFireTime", _laserFireTime);
        v("_laserFireCoolTime", _laserFireCoolTime);
        v("maskCheck", maskCheck);
        v("_exPos", _exPos);
    }

protected:
    bool _destroyed = false;
};

}  // namespace QXPackage::Vorlane
