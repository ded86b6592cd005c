// Turns a rightward swipe that starts at the left screen edge into the same back
// request as the back key (read by the menu manager through _BackEvent). Its
// master switch _EnableBackDetector is off and the game never turns it on; while
// off the detector does nothing.
#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "engine/core/SceneObject.h"
#include "framework/UpdatableBehaviour.h"

namespace QXPackage {

class BackSwipeDetector : public UpdatableBehaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.BackSwipeDetector";

    static inline bool _EnableBackDetector = false;
    // Set for one frame when a back swipe completes.
    static inline bool _BackEvent = false;
    static bool BackEvent() { return _BackEvent; }

    glm::vec2 _fingerDownPos{0.0f};
    glm::vec2 _fingerUpPos{0.0f};
    float _threshSide = 0.25f;
    float _threshDPI = 0.1f;
    float _SWIPE_THRESHOLD = 20;
    engine::Ref<engine::SceneObject> _oEventIcon;
    float _leftSide = 0;
    bool _touchLeftSide = false;
    bool _iconMode = false;

    void DoOnEnable() override;
    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
    void OnFixedUpdate(float, float, float, float) override {}
    void OnLateUpdate(float, float, float, float) override {}

    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("_threshSide", _threshSide);
        v("_threshDPI", _threshDPI);
        v("_oEventIcon", _oEventIcon);
    }

private:
    void ShowIcon(bool show);
    void Judge();
    void Track(glm::vec2 current);
};

}  // namespace QXPackage
