/*
 * Turns the decibel volumes of a tree of groups into linear gains. Parameters lead to groups by
 * name and groups to their parents by name, looked up afresh on each call, so a volume set with
 * SetFloat counts from the next GroupGain call.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

ENGINE_REFLECT(AudioMixer) {}

// Every 20 dB is a factor of ten: -20 gives 0.1 and -40 gives 0.01. At -80 the result is exactly
// 0, not 0.0001.
float AudioMixer::DbToGain(float decibels) {
    if (decibels <= kSilentDb) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

const AudioMixerGroup* AudioMixer::FindGroup(const std::string& name) const {
    for (auto& g : groups)
        if (g.name == name) return &g;
    return nullptr;
}

AudioMixerGroup* AudioMixer::GroupOf(const std::string& parameter) {
    for (auto& p : exposedParameters)
        if (p.name == parameter) return const_cast<AudioMixerGroup*>(FindGroup(p.group));
    return nullptr;
}

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
    AudioMixerGroup* g = GroupOf(parameter);
    if (!g) {
        Log::Warningf("mixer '{}' exposes no parameter '{}'", name(), parameter);
        return false;
    }
    g->volume = decibels;
    return true;
}

// Leaves decibels untouched when it returns false.
bool AudioMixer::GetFloat(const std::string& parameter, float& decibels) const {
    const AudioMixerGroup* g = const_cast<AudioMixer*>(this)->GroupOf(parameter);
    if (!g) return false;
    decibels = g->volume;
    return true;
}

// A group at -20 dB under a parent at -20 dB gives 0.1 x 0.1 = 0.01.
float AudioMixer::GroupGain(const std::string& group) const {
    float gain = 1.0f;
    const AudioMixerGroup* g = FindGroup(group);
    // A parent chain in data may loop; a tree is never deeper than its group count.
    for (size_t depth = 0; g && depth <= groups.size(); ++depth) {
        gain *= DbToGain(g->volume);
        g = g->parent.empty() ? nullptr : FindGroup(g->parent);
    }
    return gain;
}

}  // namespace engine
