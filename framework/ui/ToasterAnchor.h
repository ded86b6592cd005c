// Keeps a toast layer on a target: once per update-loop frame it moves itself to
// the target's world position when it is not already there.
#pragma once

#include <string_view>

#include "engine/ui/RectTransform.h"
#include "framework/UpdatableBehaviour.h"

namespace QXPackage {

class ToasterAnchor : public UpdatableBehaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.ToasterAnchor";

    engine::Ref<engine::RectTransform> target;

    void Awake() override;
    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
    void OnFixedUpdate(float, float, float, float) override {}
    void OnLateUpdate(float, float, float, float) override {}

    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("target", target);
    }

private:
    engine::Ref<engine::RectTransform> myTrans;
};

}  // namespace QXPackage
