// Where labels find their fonts and sprite assets. The resource "TextSettings"
// (an engine.TextSettings asset) can name font files (absolute, or under
// resources/) to use before the system's; the environment variable
// <prefix>_FONT (see AppIdentity) names one font file that comes before all of
// them. The system fonts are DejaVu Sans (Latin) and Nanum Gothic (Hangul); a
// character missing from one font is taken from the next.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Asset.h"

namespace engine {

class TextSettings : public Asset {
public:
    static constexpr std::string_view ClassName = "engine.TextSettings";
    std::vector<std::string> fonts;
    // The sprite asset of labels that name none.
    std::string defaultSpriteAsset;
    // The resource folder of sprite assets named by <sprite="asset" ...>.
    std::string spriteAssetFolder = "SpriteAssets";

    // The loaded settings (defaults when the resource does not exist).
    static const TextSettings& Current();
    // Reads the resource again (after tests change the resource folder).
    static void Reload();

    template <class V>
    void Fields(V& v) {
        v("fonts", fonts);
        v("defaultSpriteAsset", defaultSpriteAsset);
        v("spriteAssetFolder", spriteAssetFolder);
    }
};

}  // namespace engine
