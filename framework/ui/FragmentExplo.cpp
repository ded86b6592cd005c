/*
 * Throws the children of an anchor apart and destroys the whole object once their lifetimes have
 * run out. Init records the rest poses and bodies, DoOnEnable puts the fragments back, draws new
 * deadlines and applies the blast, and OnUpdate counts expired fragments until Quit. The
 * per-fragment arrays are matched by child index, so the order of the children must not change
 * after Init.
 */
#include "framework/ui/FragmentExplo.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Range.h"

namespace QXPackage {

ENGINE_REFLECT(FragmentExplo) {
    type.BaseType<UpdatableBehaviour>();
    type.Method("Init", &FragmentExplo::Init);
    type.Method("Quit", &FragmentExplo::Quit);
}

float FragmentExplo::PickLife() const {
    // Returns a point in game time, not a duration. With life 2, lifeVariable 1 and startTime 10
    // it lies between 11.5 and 12.5.
    return Range(life - lifeVariable / 2, life + lifeVariable / 2).PickFloat() + startTime;
}

void FragmentExplo::Init() {
    if (!fragmentAnchor) return;
    int n = fragmentAnchor->childCount();
    fragmentCount = float(n);
    lifeArray.assign(size_t(n), 0.0f);
    fragmentObjectRigid.assign(size_t(n), nullptr);
    fragmentObjectPos.assign(size_t(n), glm::vec3(0));
    fragmentObjectRot.assign(size_t(n), glm::vec3(0));
    for (int i = 0; i < n; ++i) {
        engine::Transform* child = fragmentAnchor->GetChild(i);
        lifeArray[size_t(i)] = PickLife();
        fragmentObjectPos[size_t(i)] = child->localPosition();
        fragmentObjectRot[size_t(i)] = child->localEulerAngles();
        auto* body = child->sceneObject()->GetComponent<engine::Rigidbody>();
        fragmentObjectRigid[size_t(i)] = body;
        // Keeps the fragment out of the physics simulation until DoOnEnable releases it.
        if (body) body->isKinematic = true;
    }
}

void FragmentExplo::Awake() {
    isActive = false;
}

void FragmentExplo::DoOnEnable() {
    setEnabled(true);
    isActive = true;
    // Must be set before the PickLife calls below, which add it to each deadline.
    startTime = engine::Time::time();
    if (!fragmentAnchor) {
        engine::Log::Warningf("FragmentExplo \"{}\": no fragment anchor", sceneObject()->name());
        // A count of 0 makes the next update call Quit, so an object without an anchor removes
        // itself.
        fragmentCount = 0;
        return;
    }
    int n = fragmentAnchor->childCount();
    fragmentCount = float(n);
    if (fragmentObjectPos.size() < size_t(n) || fragmentObjectRot.size() < size_t(n) ||
        fragmentObjectRigid.size() < size_t(n)) {
        engine::Log::Warningf("FragmentExplo \"{}\": {} fragments but {} rest poses; Init was not run",
                              sceneObject()->name(), n, fragmentObjectPos.size());
        // Takes the present poses as the rest poses, so the fragments must not have been moved
        // yet.
        Init();
    }
    // Matches the number of deadlines to fragmentCount, because OnUpdate takes one off the count
    // per expired deadline.
    lifeArray.resize(size_t(n), 0.0f);
    glm::vec3 at = exploPoint ? exploPoint->position() : transform()->position();
    for (int i = 0; i < n; ++i) {
        size_t k = size_t(i);
        engine::Transform* child = fragmentAnchor->GetChild(i);
        engine::Rigidbody* body = fragmentObjectRigid[k].get();
        // Rest positions are stored local to the anchor and converted here, so the fragments
        // follow an anchor that has moved since Init.
        glm::vec3 rest = fragmentAnchor->TransformPoint(fragmentObjectPos[k]);
        if (body)
            body->setPosition(rest);
        else
            child->setPosition(rest);
        child->setLocalEulerAngles(fragmentObjectRot[k]);
        lifeArray[k] = PickLife();
        float power =
            Range(exploPower - exploPowerVariable / 2, exploPower + exploPowerVariable / 2).PickFloat();
        Range spin(-torqueSpeed, torqueSpeed);
        glm::vec3 angular = spin.PickVector3();
        // A fragment without a body is put back and timed but not thrown.
        if (!body) continue;
        body->isKinematic = false;
        // Clears leftover motion so that the blast alone sets the starting speed.
        body->velocity = glm::vec3(0);
        body->AddExplosionForce(power, at, BlastRadius);
        body->angularVelocity = angular;
    }
}

void FragmentExplo::OnUpdate(float, float, float, float) {
    if (!isActive) return;
    float now = engine::Time::time();
    for (float& t : lifeArray) {
        if (t <= 0 || now <= t) continue;
        // Marks the deadline as used, so that the test above skips it and the fragment is counted
        // once.
        t = -1;
        fragmentCount -= 1;
    }
    if (fragmentCount <= 0) Quit();
}

void FragmentExplo::Quit() {
    isActive = false;
    // Destroys the object that owns this component, so the effect cannot be replayed on it.
    engine::Destroy(sceneObject());
}

}  // namespace QXPackage
