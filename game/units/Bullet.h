// A shot of the detailed battle scene. It flies along its forward axis and can
// hit only its own target: a ray of this frame's travel (at least the nose's
// length) meeting the target, or the target staying inside the shot's trigger,
// ends it there; when its life time is up it ends where it is, dealing its
// damage still if the target lives. A shot ends once. The base class deals no
// damage: battle templates carry a PulseBullet or a MissileBullet.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ray.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/resources/LoadedObject.h"

namespace QXPackage::Vorlane {

class Agent;

class Bullet : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.Bullet";

    engine::Ref<engine::Transform> myTf;
    engine::Ref<engine::Transform> myTFFront;
    engine::LoadedObject _exPos;
    int32_t _teamID = 0;
    std::string UID;
    double atk = 0;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> shooter;
    float minDis = 0;
    float speed = 20;
    float lifeTime = 3;
    float spawnTime = 0;
    float deltaDist = 0;
    glm::vec3 nextPosition{0};
    engine::Ray shootRay;
    engine::RaycastHit shootHit;
    int mask = engine::Physics::AllLayers;

    void OnEnable() override;
    virtual bool CheckCollider(float deltaTime);
    virtual void RotateBullet(float deltaTime);
    // Ends the shot at pos against ssd (none: no damage). A shot ends once: later
    // calls (a trigger contact in the frame of its hit) do nothing.
    virtual void DestroyBullet(glm::vec3 pos, Agent* ssd);
    virtual void SetTarget(double pow, engine::Transform* shooter, engine::Transform* target);

    void Update() override;
    void OnTriggerStay(engine::Component* other) override;

    bool ended() const { return _ended; }

    template <class V>
    void Fields(V& v) {
        v("myTFFront", myTFFront);
        v("_exPos", _exPos);
        v("_teamID", _teamID);
        v("UID", UID);
        v("speed", speed);
        v("lifeTime", lifeTime);
        v("mask", mask);
    }

protected:
    // True the first time only: the shot's end is under way.
    bool Ending();
    // The team of the actor on a hit object (the shot's own when it has none).
    int32_t TeamOf(engine::Transform* t, Agent*& agent) const;
    // Damage to ssd and the explosion, then the shot's object goes.
    void Explode(glm::vec3 pos, Agent* ssd);

private:
    bool _ended = false;
};

}  // namespace QXPackage::Vorlane
