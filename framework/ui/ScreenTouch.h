// Reads a one-finger pan and a two-finger pinch each frame and reports both
// smoothed, every frame, to its listeners. A pan does not start on the UI.
#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "framework/QXAction.h"
#include "framework/UpdatableSingletone.h"

namespace QXPackage {

class ScreenTouch : public UpdatableSingletone<ScreenTouch> {
public:
    static constexpr std::string_view ClassName = "QXPackage.ScreenTouch";

    bool _usePinch = true;
    bool _usePan = true;
    float _pinchScale = 0.002f;
    float _panScale = 1;
    float _lerpSpeed = 30;
    glm::vec2 _deltaPan{0};
    glm::vec2 _lerpPan{0};
    float _deltaZoom = 0;
    float _lerpZoom = 0;
    bool _isPanStart = false;
    QXAction<glm::vec2> _onPanDelta;
    QXAction<float> _onPinchDelta;

    void DoOnEnable() override;
    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;

    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("_usePinch", _usePinch);
        v("_usePan", _usePan);
        v("_pinchScale", _pinchScale);
        v("_panScale", _panScale);
        v("_lerpSpeed", _lerpSpeed);
    }
};

}  // namespace QXPackage
