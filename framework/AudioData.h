// One sound entry of the audio registry: its name, its clip (given directly or
// as an asset of an asset bundle), pitch, volume and the repeat group that
// throttles quick repeats (empty: never throttled). An entry without a name is empty.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace QXPackage {

struct AudioData {
    static constexpr std::string_view ClassName = "QXPackage.AudioData";

    std::string name;
    std::shared_ptr<engine::AudioClip> clip;
    std::string clipResourcePath;  // authored, not read
    bool useAssetBundle = false;
    std::string bundleName;
    std::string assetName;
    float pitch = 1;
    float volume = 1;
    std::string groupName;

    static AudioData Null() { return {}; }
    bool IsNull() const { return name.empty(); }

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("clip", clip);
        v("clipResourcePath", clipResourcePath);
        v("useAssetBundle", useAssetBundle);
        v("bundleName", bundleName);
        v("assetName", assetName);
        v("pitch", pitch);
        v("volume", volume);
        v("groupName", groupName);
    }
};

}  // namespace QXPackage
