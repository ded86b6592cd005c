// Shows a sprite sequence on a UI image: the curve's value, truncated, picks
// the frame (kept within the sequence).
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "framework/UpdatableBehaviour.h"

namespace QXPackage {

class ImageSeqUpdatable : public UpdatableBehaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.ImageSeqUpdatable";

    // When unset, Awake looks for an image on the same object; while there is none, updates do
    // nothing.
    engine::Ref<engine::Image> target;
    // Yields a frame index rather than a 0 to 1 fraction, so its values should span the sequence's
    // indices.
    engine::AnimationCurve animCurve;
    float timeScale = 1;
    // Chooses the clock for both startTime and the updates; switching it while enabled would mix
    // readings of two clocks.
    bool isRealtime = false;
    // Overwritten on each enable, so the sequence restarts then.
    float startTime = 0;
    std::vector<std::shared_ptr<engine::Sprite>> seq;
    // Index of the frame last shown, kept to avoid assigning the same sprite again.
    int _oldIndex = 0;

    void PresetCurve0() { PresetCurve(0); }
    void SetTarget();

    void Awake() override { SetTarget(); }
    void DoOnEnable() override;
    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
    void OnFixedUpdate(float, float, float, float) override {}
    void OnLateUpdate(float, float, float, float) override {}

    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("target", target);
        v("animCurve", animCurve);
        v("timeScale", timeScale);
        v("isRealtime", isRealtime);
        v("startTime", startTime);
        v("seq", seq);
        v("_oldIndex", _oldIndex);
    }

private:
    void PresetCurve(int type);
};

}  // namespace QXPackage
