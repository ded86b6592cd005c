/*
 * Polls the screen size and raises the change event. The first update only records the size, so
 * listeners hear nothing at startup.
 */
#include "framework/ui/ResolutionObserver.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(ResolutionObserver) {
    type.BaseType<UpdatableBehaviour>();
}

void ResolutionObserver::OnUpdate(float, float, float, float) {
    const glm::vec2 size(float(engine::Application::screenWidth()),
                         float(engine::Application::screenHeight()));
    if (!_isInited) {
        _isInited = true;
        _currentSize = size;
        return;
    }
    const float now = engine::Time::realtimeSinceStartup();
    // Sizes are compared only when an interval has passed, so a change that reverts between two
    // checks is never raised.
    if (now <= _checkTime + _checkInterval) return;
    _checkTime = now;
    if (size == _currentSize) return;
    _currentSize = size;
    _OnResolutionChange.Raise(size);
}

}  // namespace QXPackage
