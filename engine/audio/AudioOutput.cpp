/*
 * Keeps the one backend in a function-local static, silent from first use, and counts every
 * replacement.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/audio/SilentAudioBackend.h"

namespace engine {
namespace {
std::unique_ptr<AudioBackend>& Current() {
    static std::unique_ptr<AudioBackend> backend = std::make_unique<SilentAudioBackend>();
    return backend;
}
// Starts at 1, so a source's initial generation of 0 does not match before its first play.
int g_generation = 1;
}  // namespace

int AudioOutput::generation() {
    return g_generation;
}

AudioBackend& AudioOutput::backend() {
    return *Current();
}

void AudioOutput::Use(std::unique_ptr<AudioBackend> backend) {
    Current() = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
    ++g_generation;
}

}  // namespace engine
