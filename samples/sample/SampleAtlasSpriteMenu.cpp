/*
 * Holds the bundle state for the derived samples. They ask AlreadyLoaded or HasBundle first, then
 * call Keep or Forget, which change the held pointers and the label together.
 */
#include "samples/sample/SampleAtlasSpriteMenu.h"

#include "engine/core/Log.h"

namespace QXPackage::Sample {

void SampleAtlasSpriteMenu::Start() {
    SetState("NO ASSET BUNDLE");
}

void SampleAtlasSpriteMenu::SetState(const char* text) {
    if (stateText) stateText->text = text;
}

bool SampleAtlasSpriteMenu::AlreadyLoaded() const {
    if (!_sampleAsset) return false;
    engine::Log::Info("Already asset bundle is exist.");
    return true;
}

void SampleAtlasSpriteMenu::Keep(std::shared_ptr<engine::AssetBundle> bundle, std::string_view atlasName) {
    // A failed load arrives here as null and leaves the label and held pointers as they were.
    if (!bundle) return;
    _sampleAsset = std::move(bundle);
    _sampleAtlas = _sampleAsset->LoadAsset<engine::SpriteAtlas>(std::string(atlasName));
    // The bundle stays held even without its atlas, so it can still be unloaded; sprite requests
    // then do nothing.
    if (!_sampleAtlas) engine::Log::Warningf("no atlas '{}' in the bundle", atlasName);
    SetState("READY");
}

bool SampleAtlasSpriteMenu::HasBundle() const {
    if (_sampleAsset) return true;
    engine::Log::Info("No assetBundle");
    return false;
}

void SampleAtlasSpriteMenu::Forget() {
    _sampleAsset = nullptr;
    _sampleAtlas = nullptr;
    SetState("NO ASSET BUNDLE");
}

void SampleAtlasSpriteMenu::OnButtonLoadSprite(int num) {
    if (!_sampleAsset) {
        engine::Log::Info("AssetBundle not loaded");
        return;
    }
    // The index must fit both lists: with three images and two names, 2 is ignored.
    if (num < 0 || size_t(num) >= img.size() || size_t(num) >= sprName.size() || !img[size_t(num)] ||
        !_sampleAtlas)
        return;
    img[size_t(num)]->sprite = _sampleAtlas->GetSprite(sprName[size_t(num)]);
}

}  // namespace QXPackage::Sample
