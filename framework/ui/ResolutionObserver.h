// Watches the screen size from the update loop, at most once per
// `_checkInterval` seconds of real time, and tells `_OnResolutionChange` the
// new (width, height) when it differs from the last one seen.
#pragma once

#include <glm/vec2.hpp>

#include <string_view>

#include "framework/QXAction.h"
#include "framework/UpdatableSingletone.h"

namespace QXPackage {

class ResolutionObserver : public UpdatableSingletone<ResolutionObserver> {
public:
    static constexpr std::string_view ClassName = "QXPackage.ResolutionObserver";

    static inline QXAction<glm::vec2> _OnResolutionChange;
    glm::vec2 _currentSize{0, 0};
    float _checkInterval = 1;
    bool _isInited = false;
    float _checkTime = 0;

    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float realTime) override;

    template <class V>
    void Fields(V& v) {
        UpdatableSingletone<ResolutionObserver>::Fields(v);
        v("_checkInterval", _checkInterval);
    }
};

}  // namespace QXPackage
