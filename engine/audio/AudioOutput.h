// The process's sound output: the backend that every audio source plays through.
// It is the silent backend until an output device is opened and installed.
#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioOutput {
public:
    static AudioBackend& backend();
    // Installs a backend (null goes back to silence). Voices of the old backend are gone.
    static void Use(std::unique_ptr<AudioBackend> backend);
    // Counts backend changes, so that a source knows when its voices went with the old one.
    static int generation();
};

}  // namespace engine
