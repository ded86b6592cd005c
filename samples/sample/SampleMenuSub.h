// The sample's second screen, played by its animator: it shows the sprite
// "ship-sample" of the atlas "sampleatlas" from the bundle "sample/atlas"
// (which the scene load brings into the bundle manager's cache), and its
// button goes back ("LOAD_SCENE").
#pragma once

#include <memory>
#include <string_view>

#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "framework/ui/MenuWithAnimator.h"

namespace QXPackage::Sample {

class SampleMenuSub : public MenuWithAnimator<SampleMenuSub> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Sample.SampleMenuSub";
    static constexpr std::string_view BundleName = "sample/atlas";
    static constexpr std::string_view AtlasName = "sampleatlas";
    static constexpr std::string_view SpriteName = "ship-sample";

    engine::Ref<engine::Image> img;
    std::shared_ptr<engine::SpriteAtlas> atlas;

    void Start() override;
    void OnButtonPrevScene();

    template <class V>
    void Fields(V& v) {
        MenuWithAnimator<SampleMenuSub>::Fields(v);
        v("img", img);
    }
};

}  // namespace QXPackage::Sample
