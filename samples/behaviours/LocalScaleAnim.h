// Scales an object (its own, or `anchor`) by a curve over the seconds since it
// was enabled, on the axes chosen; the other axes keep the scale it had when
// this was created.
#pragma once

#include <string_view>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"

class LocalScaleAnim : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "LocalScaleAnim";

    engine::Ref<engine::SceneObject> anchor;
    engine::AnimationCurve animCurve;
    bool x = false;
    bool y = false;
    bool z = false;
    bool ignoreTimeScale = false;
    float startTime = 0;
    float multiplier = 1;
    engine::Ref<engine::Transform> anchorTransform;
    float localScaleX = 1;
    float localScaleY = 1;
    float localScaleZ = 1;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("anchor", anchor);
        v("animCurve", animCurve);
        v("x", x);
        v("y", y);
        v("z", z);
        v("ignoreTimeScale", ignoreTimeScale);
        v("multiplier", multiplier);
    }

private:
    float Now() const;
    void Apply(float curveTime);
};
