// Marks the camera that draws the UI. It is shared: the touch tracker reads
// its camera, backgrounds follow its mode (0 orthographic, otherwise
// perspective) through OnUICamModeChange.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/render/Camera.h"
#include "framework/QXAction.h"

namespace QXPackage {

class MarkerUICamera : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.MarkerUICamera";

    static inline engine::Ref<engine::Camera> cam;
    static inline QXAction<int> OnUICamModeChange;
    static inline engine::Ref<MarkerUICamera> Instance;

    float persSize = 71.5f;
    bool startWithOthoMode = false;

    static void ActiveLayerMask(int layer);
    static void DeactiveLayerMask(int layer);
    // 0 orthographic, otherwise perspective with the field of view narrowed on
    // screens taller than the reference aspect.
    static void ChangeMode(int mode);

    void Awake() override;

    template <class V>
    void Fields(V& v) {
        v("persSize", persSize);
        v("startWithOthoMode", startWithOthoMode);
    }
};

}  // namespace QXPackage
