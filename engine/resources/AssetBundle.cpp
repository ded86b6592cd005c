/*
 * Presents a folder under bundles/ as an asset bundle. Opening one checks the name and that the
 * folder exists, but reads no asset. LoadAsset searches the folder listing and loads through the
 * shared resource cache, noting each path that gave an object. Unload uses those notes to drop the
 * same paths from that cache, which affects other users of them too.
 */
#include "engine/resources/AssetBundle.h"

#include <cctype>
#include <filesystem>
#include <string_view>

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
    // Joining an absolute name to the base folder would replace the base, and a backslash
    // separates folders on some platforms.
    if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos) return false;
    for (auto& part : fs::path(name))
        if (part == ".." || part == ".") return false;
    return true;
}

}  // namespace

AssetBundle::AssetBundle(std::string bundleName) : Object(bundleName), _folder("bundles/" + bundleName) {}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& bundleName) {
    // The error code keeps the folder test from throwing; a failed test counts as not found.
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
    // Sub-folder and extension are gone from the result: "bundles/ui/menus/main" gives "main", and
    // equal names in two sub-folders appear twice.
    for (auto& p : Resources::List(_folder)) names.push_back(fs::path(p).filename().string());
    return names;
}

LoadedObject AssetBundle::LoadAsset(const std::string& assetName, const std::string& typeName) {
    if (_unloaded) {
        Log::Warningf("asset bundle '{}' is unloaded; '{}' not loaded", name(), assetName);
        return {};
    }
    // The exact name first; then the name without regard to ASCII case, as bundle
    // asset names are (so "sampleAtlas" finds "sampleatlas").
    auto sameIgnoringCase = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) !=
                std::tolower(static_cast<unsigned char>(b[i])))
                return false;
        return true;
    };
    const std::vector<std::string> paths = Resources::List(_folder);
    // Two full passes let an exact match late in the list win over an earlier one that differs in
    // case.
    for (int pass = 0; pass < 2; ++pass)
        for (auto& p : paths) {
            const std::string file = fs::path(p).filename().string();
            if (pass == 0 ? file != assetName : !sameIgnoringCase(file, assetName)) continue;
            LoadedObject o = Resources::LoadObject(p, typeName);
            // A match that gives nothing, perhaps for its type, does not end the search, as
            // another sub-folder may hold the same name.
            if (!o) continue;
            // Loading an asset twice notes its path twice, which is harmless because unloading an
            // absent path does nothing.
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
