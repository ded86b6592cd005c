// A blast that throws its fragments: when enabled every rigid body flies from
// the blast point with a random push and spin and lives a random time; each
// fragment is hidden when its time is up, and the whole object once all are.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "framework/Range.h"
#include "framework/UpdatableBehaviour.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace QXPackage {

class FragmentRigid : public UpdatableBehaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.FragmentRigid";

    std::vector<engine::Ref<engine::Rigidbody>> _rigid;
    engine::Ref<engine::Transform> _exploPoint;
    Range _liveTime;
    Range _exploPower;
    float _exploRadius = 0;
    Range _spinSpeed;
    std::vector<float> _fragLiveTime;
    // Game time of the blast; 0 while idle.
    float _exploStartTime = 0;
    engine::Ref<engine::SceneObject> _obj;

    void DoOnEnable() override;
    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
    void OnFixedUpdate(float, float, float, float) override {}
    void OnLateUpdate(float, float, float, float) override {}

    void FragmentAnim();
    // Authoring: the rigid bodies of this object and everything below it, parents first.
    void GrabRigidBody();

    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("_rigid", _rigid);
        v("_exploPoint", _exploPoint);
        v("_liveTime", _liveTime);
        v("_exploPower", _exploPower);
        v("_exploRadius", _exploRadius);
        v("_spinSpeed", _spinSpeed);
        v("_fragLiveTime", _fragLiveTime);
    }

private:
    // A blast runs, also one that began at game time 0.
    bool _running = false;
};

}  // namespace QXPackage
