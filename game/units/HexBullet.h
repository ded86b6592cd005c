// Base of the flying hex-map projectiles (pulse shots and missiles): a pooled
// object that carries its damage, target, dealer and an optional completion,
// steps forward each frame with a ray test against the target's collider, and
// ends exactly once: by a hit, by its life running out or by its target's
// destruction. Ending returns it to its pool by deactivating it.
#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace QXPackage::Vorlane {

class GridMover;

class HexBullet : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.HexBullet";

    engine::Ref<engine::Transform> myTf;
    engine::Ref<engine::Transform> myTFFront;
    engine::Ref<engine::SceneObject> _exPos;  // impact effect template
    int32_t _teamID = 0;
    int32_t atk = 0;
    engine::Ref<GridMover> target;
    engine::Ref<GridMover> dealer;
    bool counterattack = false;
    std::function<void()> onComplete;
    float minDis = 0;
    float speed = 20.0f;
    float lifeTime = 3.0f;
    float spawnTime = 0;
    float deltaDist = 0;
    glm::vec3 nextPosition{0};
    engine::Ray shootRay;
    engine::RaycastHit shootHit;
    int mask = engine::Physics::AllLayers;

    void SetTarget(int32_t dmg, GridMover* target, GridMover* dealer, bool counterattack,
                   std::function<void()> callback);
    void enemyDestroy(GridMover* other);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    virtual bool CheckCollider(float deltaTime);
    virtual void RotateBullet(float deltaTime) { (void)deltaTime; }
    virtual void DestroyBullet(glm::vec3 pos, GridMover* mover) { (void)pos, (void)mover; }

    bool ended() const { return _ended; }

    template <class V>
    void Fields(V& v) {
        v("myTFFront", myTFFront);
        v("_exPos", _exPos);
        v("_teamID", _teamID);
        v("speed", speed);
        v("lifeTime", lifeTime);
        v("mask", mask);
    }

protected:
    // Ends the projectile once: stops listening, then lets the kind finish it.
    void End(glm::vec3 pos, GridMover* mover);
    void Finish();
    void SpawnImpact();

private:
    void Listen(bool on);
    bool _ended = false;
    engine::Ref<GridMover> _listening;
};

}  // namespace QXPackage::Vorlane
