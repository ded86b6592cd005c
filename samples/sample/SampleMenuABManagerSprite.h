// Sample of the framework's bundle manager: it loads the bundle "sample/atlas"
// (queued or at once), takes its atlas "sampleAtlas" and shows the atlas'
// sprites by name in its images; unloading forgets everything it loaded.
#pragma once

#include <string_view>

#include "samples/sample/SampleAtlasSpriteMenu.h"

namespace QXPackage::Sample {

class SampleMenuABManagerSprite : public SampleAtlasSpriteMenu {
public:
    static constexpr std::string_view ClassName = "QXPackage.Sample.SampleMenuABManagerSprite";
    static constexpr std::string_view BundleName = "sample/atlas";
    static constexpr std::string_view AtlasName = "sampleAtlas";

    void OnButtonLoadAB();
    void OnButtonLoadABFromFile();
    void OnButtonUnloadAB();

private:
};

}  // namespace QXPackage::Sample
