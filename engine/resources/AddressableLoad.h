// An asynchronous load of an addressable asset: it finishes in the frame after the
// one that asked for it, the first time isDone is asked from then on, and then
// reports success with the loaded object, or failure.
#pragma once

#include <string>

#include "engine/resources/LoadedObject.h"

namespace engine {

enum class AsyncStatus { None, Succeeded, Failed };

class AddressableLoad {
public:
    bool isDone();
    AsyncStatus status() {
        isDone();
        return _status;
    }
    const LoadedObject& result() const { return _result; }
    const std::string& guid() const { return _guid; }

private:
    friend class Addressables;
    AddressableLoad(std::string guid, std::string path);
    std::string _guid;
    std::string _path;  // empty when the catalogue has no such GUID
    int _startFrame;
    AsyncStatus _status = AsyncStatus::None;
    LoadedObject _result;
};

}  // namespace engine
