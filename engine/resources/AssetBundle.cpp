#include "engine/resources/AssetBundle.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/resources/AssetBundleCreateRequest.h"
#include "engine/resources/Resources.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

bool g_cacheReady = true;

// A bundle name stays inside the bundle folder.
bool SafeName(const std::string& name) {
    if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos) return false;
    for (auto& part : fs::path(name))
        if (part == ".." || part == ".") return false;
    return true;
}

}  // namespace

AssetBundle::AssetBundle(std::string bundleName) : Object(bundleName), _folder("bundles/" + bundleName) {}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& bundleName) {
    std::error_code ec;
    if (!SafeName(bundleName) || !fs::is_directory(Paths::ResourceDir() / "bundles" / bundleName, ec)) {
        Log::Warningf("asset bundle '{}' not found", bundleName);
        return nullptr;
    }
    return std::make_shared<AssetBundle>(bundleName);
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::string& bundleName) {
    return AssetBundleCreateRequest::Start(bundleName);
}

bool AssetBundle::CacheReady() {
    return g_cacheReady;
}
void AssetBundle::SetCacheReady(bool ready) {
    g_cacheReady = ready;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (auto& p : Resources::List(_folder)) names.push_back(fs::path(p).filename().string());
    return names;
}

LoadedObject AssetBundle::LoadAsset(const std::string& assetName, const std::string& typeName) {
    if (_unloaded) {
        Log::Warningf("asset bundle '{}' is unloaded; '{}' not loaded", name(), assetName);
        return {};
    }
    for (auto& p : Resources::List(_folder)) {
        if (fs::path(p).filename().string() != assetName) continue;
        LoadedObject o = Resources::LoadObject(p, typeName);
        if (!o) continue;
        _loadedPaths.push_back(p);
        return o;
    }
    return {};
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (_unloaded) return;
    _unloaded = true;
    if (unloadAllLoadedObjects)
        for (auto& p : _loadedPaths) Resources::Unload(p);
    _loadedPaths.clear();
}

}  // namespace engine
