// Finds the sprite atlases that rich-text sprite tags name: atlases registered
// by code (generated art) first, then the asset of that name in the sprite
// asset folder of the text settings. A missing asset is logged once.
#pragma once

#include <memory>
#include <string>

#include "engine/render/SpriteAtlas.h"

namespace engine {

class SpriteAssetLibrary {
public:
    static void Register(const std::string& name, std::shared_ptr<SpriteAtlas> atlas);
    static std::shared_ptr<SpriteAtlas> Find(const std::string& name);
    // The text settings' default sprite asset, or null.
    static std::shared_ptr<SpriteAtlas> Default();
    static void Clear();
};

}  // namespace engine
