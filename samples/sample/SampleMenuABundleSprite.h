// Sample of asset bundles without the bundle manager: it waits for the bundle
// cache, loads the bundle "sampleatlas" itself, takes its atlas "sampleatlas"
// and shows the atlas' sprites by name in its images.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/AssetBundle.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace QXPackage::Sample {

class SampleMenuABundleSprite : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Sample.SampleMenuABundleSprite";
    static constexpr std::string_view BundleFile = "sampleatlas";
    static constexpr std::string_view AtlasName = "sampleatlas";

    engine::Ref<engine::Text> stateText;
    std::vector<engine::Ref<engine::Image>> img;
    std::vector<std::string> sprName;
    std::shared_ptr<engine::AssetBundle> _sampleAsset;
    std::shared_ptr<engine::SpriteAtlas> _sampleAtlas;

    void Start() override;
    void OnButtonLoadAB();
    void OnButtonUnloadAB();
    void OnButtonLoadSprite(int num);

    template <class V>
    void Fields(V& v) {
        v("stateText", stateText);
        v("img", img);
        v("sprName", sprName);
    }

private:
    engine::Routine LoadBundle();
    void SetState(const char* text);
};

}  // namespace QXPackage::Sample
