// An asset bundle: a folder under resources/bundles/ whose files are its assets
// and templates, found by file name (exact, else without regard to ASCII case).
// A bundle name may hold sub-folders ("ui/menus"). Loading opens the folder;
// unloading closes it and, when asked, also forgets everything loaded from it
// (copies already made stay).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/LoadedObject.h"

namespace engine {

class AssetBundleCreateRequest;

class AssetBundle : public Object {
public:
    static constexpr std::string_view ClassName = "engine.AssetBundle";

    // Opens a bundle at once; none (and a log line) when there is no such bundle.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& bundleName);
    // Opens a bundle over the following frames (see AssetBundleCreateRequest).
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::string& bundleName);
    // The bundle cache of the platform: ready unless a test holds it back.
    static bool CacheReady();
    static void SetCacheReady(bool ready);

    // The asset or template of that name (of the named type, when given), or none.
    LoadedObject LoadAsset(const std::string& assetName, const std::string& typeName = "");
    template <class T>
    std::shared_ptr<T> LoadAsset(const std::string& assetName) {
        std::string type;
        if constexpr (requires { T::ClassName; }) type = std::string(T::ClassName);
        return LoadAsset(assetName, type).template AsAsset<T>();
    }
    std::vector<std::string> GetAllAssetNames() const;
    void Unload(bool unloadAllLoadedObjects);
    bool isLoaded() const { return !_unloaded; }

    explicit AssetBundle(std::string bundleName);

private:
    std::string _folder;  // resource path of the bundle folder
    std::vector<std::string> _loadedPaths;
    bool _unloaded = false;
};

}  // namespace engine
