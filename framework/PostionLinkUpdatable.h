// Keeps an object at another's world position on every pass it takes.
#pragma once

#include <string_view>

#include "engine/core/Transform.h"
#include "framework/UpdatableBehaviour.h"

namespace QXPackage {

// All three passes share Apply, which copies the position alone; rotation and scale are left as
// they are.
class PostionLinkUpdatable : public UpdatableBehaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.PostionLinkUpdatable";

    engine::Ref<engine::Transform> _targetTrans;
    // The transform that is moved: one already assigned is kept, and an empty one becomes this
    // object's own in Awake.
    engine::Ref<engine::Transform> _trans;

    void Awake() override {
        if (!_trans) _trans = transform();
    }
    void OnUpdate(float, float, float, float) override { Apply(); }
    void OnFixedUpdate(float, float, float, float) override { Apply(); }
    void OnLateUpdate(float, float, float, float) override { Apply(); }

    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("_targetTrans", _targetTrans);
        v("_trans", _trans);
    }

private:
    void Apply() {
        // With either reference empty the object stays put. The position is set outright, not
        // added to, so repeated passes do not accumulate.
        if (_trans && _targetTrans) _trans->setPosition(_targetTrans->position());
    }
};

}  // namespace QXPackage
