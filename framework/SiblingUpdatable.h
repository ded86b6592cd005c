// Keeps its object at a sibling position, counted from the first or (by
// default) from the last child of its parent.
#pragma once

#include <string_view>

#include "engine/core/Transform.h"
#include "framework/UpdatableBehaviour.h"

namespace QXPackage {

class SiblingUpdatable : public UpdatableBehaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.SiblingUpdatable";

    int index = 0;
    bool fromLast = true;
    engine::Ref<engine::Transform> _trans;

    void Awake() override { _trans = transform(); }
    void DoOnEnable() override { Apply(); }
    void OnUpdate(float, float, float, float) override { Apply(); }
    void OnFixedUpdate(float, float, float, float) override {}
    void OnLateUpdate(float, float, float, float) override {}

    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("index", index);
        v("fromLast", fromLast);
    }

private:
    void Apply();
};

}  // namespace QXPackage
