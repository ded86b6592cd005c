// The sound service. Stand-in until the sound registry, music and ambient layers
// are built: it declares only the one-shot effect by name that the toasts play,
// and plays nothing yet.
#pragma once

#include <string>

namespace engine {
class AudioSource;
}

namespace QXPackage {

class Audio {
public:
    // Plays the named effect once on aSrc (the shared effect source when none) at
    // the volume scale (the entry's volume when 0); returns the source used, or
    // none when nothing plays.
    static engine::AudioSource* PlayOneShot(const std::string& name, float volume = 0,
                                            engine::AudioSource* aSrc = nullptr);
};

}  // namespace QXPackage
