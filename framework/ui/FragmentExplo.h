// A blast of pre-cut fragments (the children of fragmentAnchor): Init, run when
// the template is authored, stores each fragment's rest pose and body. Each time
// it is enabled the fragments go back to that pose and fly from the blast point
// with a random push and spin; once every fragment's life has run out, the
// whole object is destroyed.
#pragma once

#include <glm/glm.hpp>

#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "framework/UpdatableBehaviour.h"

namespace engine {
class Transform;
}

namespace QXPackage {

class FragmentExplo : public UpdatableBehaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.FragmentExplo";
    // The reach of the blast's push.
    static constexpr float BlastRadius = 100;

    engine::Ref<engine::Transform> exploPoint;
    engine::Ref<engine::Transform> fragmentAnchor;
    float exploPower = 500;
    float exploPowerVariable = 100;
    float torqueSpeed = 200;
    float life = 0;
    float lifeVariable = 0;
    std::vector<float> lifeArray;
    std::vector<engine::Ref<engine::Rigidbody>> fragmentObjectRigid;
    std::vector<glm::vec3> fragmentObjectPos;
    std::vector<glm::vec3> fragmentObjectRot;
    float fragmentCount = 0;
    float startTime = 0;
    bool isActive = false;

    void Awake() override;
    void DoOnEnable() override;
    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
    void OnFixedUpdate(float, float, float, float) override {}
    void OnLateUpdate(float, float, float, float) override {}

    virtual void Init();
    void Quit();

    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("exploPoint", exploPoint);
        v("fragmentAnchor", fragmentAnchor);
        v("exploPower", exploPower);
        v("exploPowerVariable", exploPowerVariable);
        v("torqueSpeed", torqueSpeed);
        v("life", life);
        v("lifeVariable", lifeVariable);
        v("lifeArray", lifeArray);
        v("fragmentObjectRigid", fragmentObjectRigid);
        v("fragmentObjectPos", fragmentObjectPos);
        v("fragmentObjectRot", fragmentObjectRot);
        v("fragmentCount", fragmentCount);
        v("startTime", startTime);
    }

private:
    float PickLife() const;
};

}  // namespace QXPackage
