// An asynchronous bundle load. By default it finishes in the frame after the one
// that asked for it, the first time isDone is asked from then on. Tests can hold
// every new request back (SetScripted) and finish them one by one, in any order.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AssetBundle;

class AssetBundleCreateRequest {
public:
    bool isDone();
    // The bundle once done; none when it could not be loaded.
    const std::shared_ptr<AssetBundle>& assetBundle() const { return _bundle; }
    const std::string& bundleName() const { return _name; }

    // While on, new requests finish only through FinishScripted.
    static void SetScripted(bool on);
    // Finishes the oldest unfinished scripted request for that bundle; false when there is none.
    static bool FinishScripted(const std::string& bundleName);
    // Names of the scripted requests not yet finished, oldest first.
    static std::vector<std::string> PendingScripted();

private:
    friend class AssetBundle;
    explicit AssetBundleCreateRequest(std::string name);
    static std::shared_ptr<AssetBundleCreateRequest> Start(std::string name);
    void Finish();

    std::string _name;
    int _startFrame;
    bool _scripted;
    bool _done = false;
    std::shared_ptr<AssetBundle> _bundle;
};

}  // namespace engine
