/*
 * Throws a set of rigid bodies from a blast point and hides each one when its own time runs out.
 * Enabling starts the blast through FragmentAnim, which stamps the start time and draws a life per
 * body; OnUpdate then compares the clock with those lives until all are 0 and switches the whole
 * object off. The lives share their indexes with the body list.
 */
#include "framework/ui/FragmentRigid.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(FragmentRigid) {
    type.BaseType<UpdatableBehaviour>();
    type.Method("FragmentAnim", &FragmentRigid::FragmentAnim);
    type.Method("GrabRigidBody", &FragmentRigid::GrabRigidBody);
}

void FragmentRigid::DoOnEnable() {
    _obj = sceneObject();
    FragmentAnim();
}

void FragmentRigid::FragmentAnim() {
    _exploStartTime = engine::Time::time();
    _running = true;
    _fragLiveTime.assign(_rigid.size(), 0.0f);
    glm::vec3 at = _exploPoint ? _exploPoint->position() : transform()->position();
    // A missing body still gets a life and uses up its draws, so it delays the end of the blast
    // like a real one.
    for (size_t i = 0; i < _rigid.size(); ++i) {
        _fragLiveTime[i] = _liveTime.PickFloat();
        engine::Rigidbody* body = _rigid[i].get();
        float power = _exploPower.PickFloat();
        glm::vec3 spin = _spinSpeed.PickVector3();
        if (!body) continue;
        body->isKinematic = false;
        body->AddExplosionForce(power, at, _exploRadius);
        body->AddTorque(spin);
    }
}

void FragmentRigid::OnUpdate(float, float, float, float) {
    if (!_running) return;
    float now = engine::Time::time();
    for (size_t i = 0; i < _fragLiveTime.size(); ++i) {
        float& life = _fragLiveTime[i];
        // With a start at 12 and a life of 1.5, the fragment is hidden on the first update after
        // 13.5. A life of 0 marks one already dealt with.
        if (life <= 0 || now <= life + _exploStartTime) continue;
        life = 0;
        if (i < _rigid.size() && _rigid[i]) _rigid[i]->sceneObject()->SetActive(false);
    }
    // An empty list passes this test too, so a blast without bodies ends on its first update.
    if (std::all_of(_fragLiveTime.begin(), _fragLiveTime.end(), [](float t) { return t == 0; })) {
        _exploStartTime = 0;
        _running = false;
        if (_obj) _obj->SetActive(false);
    }
}

namespace {

void Collect(engine::Transform* t, std::vector<engine::Ref<engine::Rigidbody>>& out) {
    for (auto* body : t->sceneObject()->GetComponents<engine::Rigidbody>()) out.emplace_back(body);
    for (auto* child : t->children()) Collect(child, out);
}

}  // namespace

void FragmentRigid::GrabRigidBody() {
    _rigid.clear();
    Collect(transform(), _rigid);
}

}  // namespace QXPackage
