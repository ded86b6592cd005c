// A sound: its length and samples (mono or stereo floats), or a file to load.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Asset.h"

namespace engine {

class AudioClip : public Asset {
public:
    static constexpr std::string_view ClassName = "engine.AudioClip";
    float length = 0;
    int frequency = 44100;
    int channels = 1;
    std::string file;
    std::vector<float> samples;

    template <class V>
    void Fields(V& v) {
        v("length", length);
        v("frequency", frequency);
        v("channels", channels);
        v("file", file);
    }
};

}  // namespace engine
