// What the two bundle samples share: a state label, images that show the
// loaded atlas' sprites by name, and the bundle and atlas they hold. How the
// bundle is loaded and unloaded is each sample's own.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/AssetBundle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace QXPackage::Sample {

class SampleAtlasSpriteMenu : public engine::Behaviour {
public:
    engine::Ref<engine::Text> stateText;
    std::vector<engine::Ref<engine::Image>> img;
    std::vector<std::string> sprName;
    std::shared_ptr<engine::AssetBundle> _sampleAsset;
    std::shared_ptr<engine::SpriteAtlas> _sampleAtlas;

    void Start() override;
    // Shows sprite `num` of `sprName` in image `num`; nothing before a bundle is loaded.
    void OnButtonLoadSprite(int num);

    template <class V>
    void Fields(V& v) {
        v("stateText", stateText);
        v("img", img);
        v("sprName", sprName);
    }

protected:
    void SetState(const char* text);
    // Logs and answers true when a bundle is held already.
    bool AlreadyLoaded() const;
    // Takes the bundle and its atlas and shows "READY".
    void Keep(std::shared_ptr<engine::AssetBundle> bundle, std::string_view atlasName);
    // Logs and answers false when no bundle is held.
    bool HasBundle() const;
    void Forget();
};

}  // namespace QXPackage::Sample
