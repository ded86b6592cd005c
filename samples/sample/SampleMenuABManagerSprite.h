// Sample of the framework's bundle manager: it loads the bundle "sample/atlas"
// (queued or at once), takes its atlas "sampleAtlas" and shows the atlas'
// sprites by name in its images; unloading forgets everything it loaded.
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

class SampleMenuABManagerSprite : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Sample.SampleMenuABManagerSprite";
    static constexpr std::string_view BundleName = "sample/atlas";
    static constexpr std::string_view AtlasName = "sampleAtlas";

    engine::Ref<engine::Text> stateText;
    std::vector<engine::Ref<engine::Image>> img;
    std::vector<std::string> sprName;
    std::shared_ptr<engine::AssetBundle> _sampleAsset;
    std::shared_ptr<engine::SpriteAtlas> _sampleAtlas;

    void Start() override;
    void OnButtonLoadAB();
    void OnButtonLoadABFromFile();
    void OnButtonUnloadAB();
    void OnButtonLoadSprite(int num);

    template <class V>
    void Fields(V& v) {
        v("stateText", stateText);
        v("img", img);
        v("sprName", sprName);
    }

private:
    void Keep(std::shared_ptr<engine::AssetBundle> bundle);
    void SetState(const char* text);
};

}  // namespace QXPackage::Sample
