/*
 * Connects the sample's buttons to AssetBundleManager. Both load paths end in the inherited Keep,
 * one through a callback and one directly; unloading goes through the manager by bundle name and
 * then clears the held pointers.
 */
#include "samples/sample/SampleMenuABManagerSprite.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/AssetBundleManager.h"

namespace QXPackage::Sample {

ENGINE_REFLECT(SampleMenuABManagerSprite) {
    type.Method("OnButtonLoadAB", &SampleMenuABManagerSprite::OnButtonLoadAB);
    type.Method("OnButtonLoadABFromFile", &SampleMenuABManagerSprite::OnButtonLoadABFromFile);
    type.Method("OnButtonUnloadAB", &SampleMenuABManagerSprite::OnButtonUnloadAB);
    type.Method("OnButtonLoadSprite", &SampleMenuABManagerSprite::OnButtonLoadSprite);
}

void SampleMenuABManagerSprite::OnButtonLoadAB() {
    if (AlreadyLoaded()) return;
    // The callback may come after this component is gone, so it holds a Ref and tests it before
    // use.
    engine::Ref<SampleMenuABManagerSprite> self(this);
    AssetBundleManager::GetAssetBundleAsync(
        std::string(BundleName),
        AssetBundleManager::Callback(this, [self](AssetBundleManager::BundlePtr bundle) {
            if (self) self->Keep(std::move(bundle), AtlasName);
        }));
}

void SampleMenuABManagerSprite::OnButtonLoadABFromFile() {
    if (AlreadyLoaded()) return;
    Keep(AssetBundleManager::GetAssetBundleFromFile(std::string(BundleName)), AtlasName);
}

void SampleMenuABManagerSprite::OnButtonUnloadAB() {
    if (!HasBundle()) return;
    // HasBundle has passed by now, so the manager is not asked to unload when this menu holds
    // nothing.
    AssetBundleManager::UnloadAssetBundle(std::string(BundleName), true);
    Forget();
}

}  // namespace QXPackage::Sample
