/*
 * Answers render requests from the newest id and its frame alone, without a list of requests.
 */
#include "engine/render/ReflectionProbe.h"

#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

ENGINE_REFLECT(ReflectionProbe) {}

int ReflectionProbe::RenderProbe() {
    _pendingId = ++_lastId;
    _requestFrame = Time::frameCount();
    return _pendingId;
}

bool ReflectionProbe::IsFinishedRendering(int renderId) const {
    if (renderId <= 0 || renderId > _lastId) return false;
    // An older request counts as served once a newer one replaces it.
    if (renderId < _pendingId) return true;
    return Time::frameCount() > _requestFrame;
}

}  // namespace engine
