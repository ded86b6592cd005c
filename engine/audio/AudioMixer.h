// A mixer: named groups in a tree, each with a volume in decibels, and exposed
// parameters by which game code sets a group's volume by name. A source routed
// to a group is heard at its own volume times the gain of the group and of every
// group above it. -80 dB and below is silence.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Asset.h"

namespace engine {

struct AudioMixerGroup {
    std::string name;
    std::string parent;  // empty for a top group
    float volume = 0;    // decibels

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("parent", parent);
        v("volume", volume);
    }
};

struct AudioMixerParameter {
    std::string name;
    std::string group;  // the group whose volume it sets

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("group", group);
    }
};

class AudioMixer : public Asset {
public:
    static constexpr std::string_view ClassName = "engine.AudioMixer";
    static constexpr float kSilentDb = -80.0f;

    std::vector<AudioMixerGroup> groups;
    std::vector<AudioMixerParameter> exposedParameters;

    // Sets an exposed parameter in decibels; false (and a log line) when there is none of that name.
    bool SetFloat(const std::string& parameter, float decibels);
    bool GetFloat(const std::string& parameter, float& decibels) const;
    const AudioMixerGroup* FindGroup(const std::string& name) const;
    // The linear gain of a group with the groups above it; 1 for an unknown group.
    float GroupGain(const std::string& group) const;

    static float DbToGain(float decibels);

    template <class V>
    void Fields(V& v) {
        v("groups", groups);
        v("exposedParameters", exposedParameters);
    }

private:
    AudioMixerGroup* GroupOf(const std::string& parameter);
};

}  // namespace engine
