// 16-bit PCM WAV files in memory: written from float samples (the generated
// sounds, sample clips handed to the mixer) and read back with their format.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

struct WavFile {
    int channels = 1;
    int frequency = 44100;
    int bitsPerSample = 16;
    std::vector<int16_t> samples;  // interleaved

    int frames() const { return channels > 0 ? int(samples.size()) / channels : 0; }
    float length() const { return frequency > 0 ? float(frames()) / float(frequency) : 0.0f; }

    // Floats in -1..1 (clamped), interleaved by channel.
    static std::vector<uint8_t> Encode(const std::vector<float>& samples, int channels, int frequency);
    // A RIFF/WAVE file of 16-bit PCM; nullopt for anything else or a damaged file.
    static std::optional<WavFile> Parse(const std::vector<uint8_t>& bytes);
};

}  // namespace engine
