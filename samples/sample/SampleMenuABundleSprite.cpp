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

void SampleMenuABundleSprite::Start() {
    SetState("NO ASSET BUNDLE");
}

void SampleMenuABundleSprite::SetState(const char* text) {
    if (stateText) stateText->text = text;
}

void SampleMenuABundleSprite::OnButtonLoadAB() {
    if (_sampleAsset) {
        engine::Log::Info("Already asset bundle is exist.");
        return;
    }
    StartRoutine(LoadBundle());
}

engine::Routine SampleMenuABundleSprite::LoadBundle() {
    while (!engine::AssetBundle::CacheReady()) co_await engine::NextFrame();
    engine::Log::Info("dd " + std::string("bundles/") + std::string(BundleFile));
    auto request = engine::AssetBundle::LoadFromFileAsync(std::string(BundleFile));
    while (request && !request->isDone()) co_await engine::NextFrame();
    if (!request || !request->assetBundle()) {
        // The local stand-in has no answer codes: a bundle that cannot be opened is the error.
        engine::Log::Errorf("the bundle '{}' could not be loaded", BundleFile);
        co_return;
    }
    _sampleAsset = request->assetBundle();
    _sampleAtlas = _sampleAsset->LoadAsset<engine::SpriteAtlas>(std::string(AtlasName));
    SetState("READY");
}

void SampleMenuABundleSprite::OnButtonUnloadAB() {
    if (!_sampleAsset) {
        engine::Log::Info("No assetBundle");
        return;
    }
    _sampleAsset->Unload(true);
    _sampleAsset = nullptr;
    _sampleAtlas = nullptr;
    SetState("NO ASSET BUNDLE");
}

void SampleMenuABundleSprite::OnButtonLoadSprite(int num) {
    if (!_sampleAsset) {
        engine::Log::Info("AssetBundle not loaded");
        return;
    }
    if (num < 0 || size_t(num) >= img.size() || size_t(num) >= sprName.size() || !img[size_t(num)] ||
        !_sampleAtlas)
        return;
    img[size_t(num)]->sprite = _sampleAtlas->GetSprite(sprName[size_t(num)]);
}

}  // namespace QXPackage::Sample
