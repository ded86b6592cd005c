/*
 * Puts the active or inactive sprite on one renderer per call. Apply uses the sprite kept from an
 * earlier lookup and turns to SpriteInit when that one is empty; SpriteInit fills both sprites
 * from the atlas, so the two states share one lookup.
 */
#include "framework/ui/TabSprite.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/AssetBundle.h"
#include "framework/AssetBundleManager.h"

namespace QXPackage {

ENGINE_REFLECT(TabSprite) {
    type.BaseType<Tab>();
}

void TabSprite::ActivateTab(int index) {
    Apply(index, true);
}

void TabSprite::DeactivateTab(int index) {
    Apply(index, false);
}

void TabSprite::Apply(int index, bool active) {
    auto* t = targetList[index].get();
    if (!t) {
        ReportMissing("targetList", index);
        return;
    }
    std::shared_ptr<engine::Sprite> sprite = active ? activeSprite : deactiveSprite;
    if (!sprite) sprite = SpriteInit(active);
    t->sprite = sprite;
}

std::shared_ptr<engine::Sprite> TabSprite::SpriteInit(bool getActiveSprite) {
    // A bundle name overrides an atlas set directly: if the bundle isn't cached, the atlas is
    // dropped.
    if (!assetBundleName.empty()) {
        if (auto bundle = AssetBundleManager::GetAssetBundleFromCache(assetBundleName))
            atlas = bundle->LoadAsset<engine::SpriteAtlas>(atlasName);
        else
            atlas = nullptr;
    }
    // Without an atlas both sprites keep their earlier values, so the result may be null.
    if (atlas) {
        activeSprite = atlas->GetSprite(activeSprName);
        deactiveSprite = atlas->GetSprite(deactiveSprName);
    }
    return getActiveSprite ? activeSprite : deactiveSprite;
}

std::vector<std::string> TabSprite::MissingEntries() const {
    std::vector<std::string> out;
    for (size_t i = 0; i < targetList.size(); ++i)
        if (!targetList[i]) out.push_back("targetList[" + std::to_string(i) + "]");
    return out;
}

}  // namespace QXPackage
