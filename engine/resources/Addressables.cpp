/*
 * Turns GUIDs into resource paths and counts loads by GUID. LoadAssetAsync looks the path up,
 * reading the catalogue on first use, and returns a load object that does nothing until it is
 * polled. The real load, and the rise of the held count, happen inside isDone; Release takes one
 * off that count again. Catalogue and counts sit in one process-wide state without a lock, so
 * callers must keep to one thread.
 */
#include "engine/resources/Addressables.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

struct State {
    bool initialized = false;
    std::map<std::string, std::string> catalogue;
    // Counts requests, so it also rises for a GUID that the catalogue lacks or whose load fails
    // later; held rises only on success.
    std::map<std::string, int> loads;
    std::map<std::string, int> held;
};

State& S() {
    static State s;
    return s;
}

void EnsureInitialized() {
    if (!S().initialized) Addressables::InitializeAsync();
}

}  // namespace

void Addressables::InitializeAsync() {
    auto& s = S();
    // Set before reading, so that a missing or malformed catalogue is not read again at every
    // lookup.
    s.initialized = true;
    s.catalogue.clear();
    auto text = Resources::LoadText("addressables");
    if (!text) {
        Log::Info("no addressable catalogue (resources/addressables.json)");
        return;
    }
    // With exceptions off, malformed text gives a discarded value, which is not an object and ends
    // in the error below.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) {
        Log::Error("addressables.json: expected an object of GUID to resource path");
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!it.value().is_string()) {
            Log::Errorf("addressables.json: entry '{}' is not a resource path", it.key());
            continue;
        }
        s.catalogue[it.key()] = it.value().get<std::string>();
    }
}

bool Addressables::initialized() {
    return S().initialized;
}

std::string Addressables::PathOf(const std::string& guid) {
    EnsureInitialized();
    auto it = S().catalogue.find(guid);
    return it == S().catalogue.end() ? std::string() : it->second;
}

std::shared_ptr<AddressableLoad> Addressables::LoadAssetAsync(const AssetReference& ref) {
    std::string path = PathOf(ref.guid);
    if (path.empty()) Log::Warningf("no addressable asset with GUID '{}'", ref.guid);
    auto& s = S();
    ++s.loads[ref.guid];
    return std::shared_ptr<AddressableLoad>(new AddressableLoad(ref.guid, path));
}

void Addressables::Release(const AssetReference& ref) {
    auto& held = S().held;
    auto it = held.find(ref.guid);
    if (it == held.end() || it->second <= 0) {
        Log::Warningf("addressable asset '{}' released more often than loaded", ref.guid);
        return;
    }
    --it->second;
}

int Addressables::loadCount(const std::string& guid) {
    auto it = S().loads.find(guid);
    return it == S().loads.end() ? 0 : it->second;
}

int Addressables::heldCount(const std::string& guid) {
    auto it = S().held.find(guid);
    return it == S().held.end() ? 0 : it->second;
}

void Addressables::ResetState() {
    // A load already handed out keeps its path; if it finishes later it counts in the new state.
    S() = State{};
}

AddressableLoad::AddressableLoad(std::string guid, std::string path)
    : _guid(std::move(guid)), _path(std::move(path)), _startFrame(Time::frameCount()) {}

bool AddressableLoad::isDone() {
    if (_status != AsyncStatus::None) return true;
    // A load asked for in frame 10 stays pending through frame 10; the first poll in frame 11 or
    // later loads, blocking the caller.
    if (Time::frameCount() <= _startFrame) return false;
    if (!_path.empty()) _result = Resources::LoadObject(_path);
    if (_result) {
        _status = AsyncStatus::Succeeded;
        ++S().held[_guid];
    } else {
        _status = AsyncStatus::Failed;
        if (!_path.empty()) Log::Warningf("addressable asset '{}' at '{}' could not be loaded", _guid, _path);
    }
    return true;
}

}  // namespace engine
