// A designer asset in "Audio" that adds sound entries to the audio registry.
#pragma once

#include <string_view>
#include <vector>

#include "engine/resources/Asset.h"
#include "framework/AudioData.h"

namespace QXPackage {

class AudioProvider : public engine::Asset {
public:
    static constexpr std::string_view ClassName = "QXPackage.AudioProvider";
    std::vector<AudioData> audioList;

    template <class V>
    void Fields(V& v) {
        v("audioList", audioList);
    }
};

}  // namespace QXPackage
