/*
 * Holds back a Resources::LoadObject call until the first poll in a later frame, then runs it
 * inside isDone, blocking the caller.
 */
#include "engine/resources/ResourceRequest.h"

#include "engine/core/Time.h"
#include "engine/resources/Resources.h"

namespace engine {

ResourceRequest::ResourceRequest(std::string path, std::string typeName)
    : _path(std::move(path)), _typeName(std::move(typeName)), _startFrame(Time::frameCount()) {}

bool ResourceRequest::isDone() {
    if (!_done && Time::frameCount() > _startFrame) {
        // Also set when nothing is found, so a failed load is not repeated.
        _done = true;
        _asset = Resources::LoadObject(_path, _typeName);
    }
    return _done;
}

}  // namespace engine
