// An asynchronous load of a resource by path: it finishes in the frame after the
// one that asked for it, the first time isDone is asked from then on.
#pragma once

#include <string>

#include "engine/resources/LoadedObject.h"

namespace engine {

class ResourceRequest {
public:
    bool isDone();
    // 0 while loading, 1 when done.
    float progress() { return isDone() ? 1.0f : 0.0f; }
    // The loaded object once done (none when nothing was found).
    const LoadedObject& asset() const { return _asset; }
    const std::string& path() const { return _path; }

private:
    friend class Resources;
    ResourceRequest(std::string path, std::string typeName);
    std::string _path;
    std::string _typeName;
    int _startFrame;
    bool _done = false;
    LoadedObject _asset;
};

}  // namespace engine
