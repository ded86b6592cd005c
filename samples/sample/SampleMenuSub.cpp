/*
 * Fills an image at Start by going from bundle to atlas to sprite, logging which of these steps
 * failed. The button only sends a flow event.
 */
#include "samples/sample/SampleMenuSub.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/AssetBundleManager.h"
#include "framework/FsmEntity.h"

namespace QXPackage::Sample {

ENGINE_REFLECT(SampleMenuSub) {
    type.BaseType<Menu>();
    type.Method("OnButtonPrevScene", &SampleMenuSub::OnButtonPrevScene);
}

void SampleMenuSub::Start() {
    // This Start replaces the base one, so the base must be called explicitly for its own set-up
    // to run.
    MenuWithAnimator<SampleMenuSub>::Start();
    // This only looks in the cache and starts no load, so the bundle must already be there when
    // the menu starts.
    auto bundle = AssetBundleManager::GetAssetBundleFromCache(std::string(BundleName));
    if (!bundle) {
        engine::Log::Warningf("SampleMenuSub: the bundle '{}' is not loaded", BundleName);
        return;
    }
    atlas = bundle->LoadAsset<engine::SpriteAtlas>(std::string(AtlasName));
    if (!atlas) {
        engine::Log::Warningf("SampleMenuSub: no atlas '{}' in '{}'", AtlasName, BundleName);
        return;
    }
    if (!img) return;
    img->sprite = atlas->GetSprite(std::string(SpriteName));
    if (!img->sprite) engine::Log::Warningf("SampleMenuSub: no sprite '{}' in '{}'", SpriteName, AtlasName);
    img->SetNativeSize();
}

void SampleMenuSub::OnButtonPrevScene() {
    FsmEntity::SendEvent("LOAD_SCENE");
}

}  // namespace QXPackage::Sample
