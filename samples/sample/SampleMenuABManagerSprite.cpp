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

void SampleMenuABManagerSprite::Start() {
    SetState("NO ASSET BUNDLE");
}

void SampleMenuABManagerSprite::SetState(const char* text) {
    if (stateText) stateText->text = text;
}

void SampleMenuABManagerSprite::Keep(std::shared_ptr<engine::AssetBundle> bundle) {
    if (!bundle) return;
    _sampleAsset = std::move(bundle);
    _sampleAtlas = _sampleAsset->LoadAsset<engine::SpriteAtlas>(std::string(AtlasName));
    if (!_sampleAtlas) engine::Log::Warningf("no atlas '{}' in the bundle '{}'", AtlasName, BundleName);
    SetState("READY");
}

void SampleMenuABManagerSprite::OnButtonLoadAB() {
    if (_sampleAsset) {
        engine::Log::Info("Already asset bundle is exist.");
        return;
    }
    engine::Ref<SampleMenuABManagerSprite> self(this);
    AssetBundleManager::GetAssetBundleAsync(
        std::string(BundleName),
        AssetBundleManager::Callback(this, [self](AssetBundleManager::BundlePtr bundle) {
            if (self) self->Keep(std::move(bundle));
        }));
}

void SampleMenuABManagerSprite::OnButtonLoadABFromFile() {
    if (_sampleAsset) {
        engine::Log::Info("Already asset bundle is exist.");
        return;
    }
    Keep(AssetBundleManager::GetAssetBundleFromFile(std::string(BundleName)));
}

void SampleMenuABManagerSprite::OnButtonUnloadAB() {
    if (!_sampleAsset) {
        engine::Log::Info("No assetBundle");
        return;
    }
    AssetBundleManager::UnloadAssetBundle(std::string(BundleName), true);
    _sampleAsset = nullptr;
    _sampleAtlas = nullptr;
    SetState("NO ASSET BUNDLE");
}

void SampleMenuABManagerSprite::OnButtonLoadSprite(int num) {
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
