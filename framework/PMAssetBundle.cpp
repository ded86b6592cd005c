/*
 * On entry the action either passes the whole name list to the bundle manager for unloading, or
 * goes through the names one by one and requests each bundle, loading its assets too when asked.
 */
#include "framework/PMAssetBundle.h"

#include "engine/resources/AssetBundle.h"
#include "framework/AssetBundleManager.h"

namespace QXPackage {

ENGINE_REFLECT(PMAssetBundle) {
    engine::RegisterFsmAction(type);
}

void PMAssetBundle::OnEnter() {
    if (actionType == ActionType::Unload) {
        AssetBundleManager::UnloadAssetBundles(assetBundleName, unloadAllLoadedAsset);
        return;
    }
    // Copied to a local so that a late callback uses the setting from the time of entry.
    const bool preload = preloadAllAsset;
    auto loadAll = [](const AssetBundleManager::BundlePtr& bundle) {
        if (!bundle) return;
        for (const auto& name : bundle->GetAllAssetNames()) bundle->LoadAsset(name);
    };
    for (const auto& name : assetBundleName) {
        if (isAsyncMode) {
            AssetBundleManager::GetAssetBundleAsync(
                name,
                AssetBundleManager::Callback(this, [preload, loadAll](AssetBundleManager::BundlePtr bundle) {
                    if (preload) loadAll(bundle);
                }));
        } else if (auto bundle = AssetBundleManager::GetAssetBundleFromFile(name); bundle && preload) {
            loadAll(bundle);
        }
    }
    Finish();
}

}  // namespace QXPackage
