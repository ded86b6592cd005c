// Keeps a reused object from drawing a streak when it jumps: when enabled, its
// trail's time is 0 (its old points vanish) for `trailResetFrame` frames, then
// back to what the trail had when this was created.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/render/TrailRenderer.h"

class TrailOpt : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "TrailOpt";

    int trailResetFrame = 2;
    engine::Ref<engine::TrailRenderer> trail;
    int resetFrame = 0;
    float mTime = 0;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("trailResetFrame", trailResetFrame);
    }
};
