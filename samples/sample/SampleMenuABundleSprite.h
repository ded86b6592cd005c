// Sample of asset bundles without the bundle manager: it waits for the bundle
// cache, loads the bundle "sampleatlas" itself, takes its atlas "sampleatlas"
// and shows the atlas' sprites by name in its images.
#pragma once

#include <string_view>

#include "engine/routines/Routine.h"
#include "samples/sample/SampleAtlasSpriteMenu.h"

namespace QXPackage::Sample {

class SampleMenuABundleSprite : public SampleAtlasSpriteMenu {
public:
    static constexpr std::string_view ClassName = "QXPackage.Sample.SampleMenuABundleSprite";
    static constexpr std::string_view BundleFile = "sampleatlas";
    static constexpr std::string_view AtlasName = "sampleatlas";

    void OnButtonLoadAB();
    void OnButtonUnloadAB();

private:
    engine::Routine LoadBundle();
};

}  // namespace QXPackage::Sample
