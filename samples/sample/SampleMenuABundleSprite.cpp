/*
 * Loads a bundle in a routine that gives way to other work each frame. The button starts
 * LoadBundle, which waits for the cache, then for the request, and hands the result to the
 * inherited Keep.
 */
#include "samples/sample/SampleMenuABundleSprite.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/AssetBundleCreateRequest.h"

namespace QXPackage::Sample {

ENGINE_REFLECT(SampleMenuABundleSprite) {
    type.Method("OnButtonLoadAB", &SampleMenuABundleSprite::OnButtonLoadAB);
    type.Method("OnButtonUnloadAB", &SampleMenuABundleSprite::OnButtonUnloadAB);
    type.Method("OnButtonLoadSprite", &SampleMenuABundleSprite::OnButtonLoadSprite);
}

void SampleMenuABundleSprite::OnButtonLoadAB() {
    if (AlreadyLoaded()) return;
    StartRoutine(LoadBundle());
}

engine::Routine SampleMenuABundleSprite::LoadBundle() {
    while (!engine::AssetBundle::CacheReady()) co_await engine::NextFrame();
    engine::Log::Info("dd " + std::string("bundles/") + std::string(BundleFile));
    auto request = engine::AssetBundle::LoadFromFileAsync(std::string(BundleFile));
    while (request && !request->isDone()) co_await engine::NextFrame();
    // The wait above also ends at once on a null request, so that is tested before the bundle is
    // read.
    if (!request || !request->assetBundle()) {
        // The local stand-in has no answer codes: a bundle that cannot be opened is the error.
        engine::Log::Errorf("the bundle '{}' could not be loaded", BundleFile);
        co_return;
    }
    Keep(request->assetBundle(), AtlasName);
}

void SampleMenuABundleSprite::OnButtonUnloadAB() {
    if (!HasBundle()) return;
    // Unload needs the held pointer, so it must come before Forget, which clears it.
    _sampleAsset->Unload(true);
    Forget();
}

}  // namespace QXPackage::Sample
