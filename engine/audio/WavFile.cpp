/*
 * Converts between float samples and the bytes of a 16-bit PCM WAV file. Encode writes a fixed
 * 44-byte header and then the samples, while Parse walks the chunks, needs the format first and
 * returns at the first data chunk. Both build numbers byte by byte in little-endian order, so the
 * result does not depend on the machine's own byte order.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

namespace engine {
namespace {

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
void PutTag(std::vector<uint8_t>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

// Get32 and Get16 do not check bounds, so the caller must first make sure that the bytes exist.
uint32_t Get32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
uint16_t Get16(const std::vector<uint8_t>& b, size_t at) {
    return uint16_t(b[at] | b[at + 1] << 8);
}
bool TagAt(const std::vector<uint8_t>& b, size_t at, std::string_view tag) {
    return at + 4 <= b.size() && std::memcmp(b.data() + at, tag.data(), 4) == 0;
}

}  // namespace

std::vector<uint8_t> WavFile::Encode(const std::vector<float>& samples, int channels, int frequency) {
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8 give 36, plus
    // the data.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, uint16_t(channels));
    Put32(out, uint32_t(frequency));
    Put32(out, uint32_t(frequency * channels * 2));
    Put16(out, uint16_t(channels * 2));
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (float s : samples) {
        // NaN and infinities become silence. The clamp keeps the product within int16_t: 1.0 gives
        // 32767 and -1.0 gives -32767.
        float c = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
        Put16(out, uint16_t(int16_t(std::lround(c * 32767.0f))));
    }
    return out;
}

std::optional<WavFile> WavFile::Parse(const std::vector<uint8_t>& b) {
    if (b.size() < 12 || !TagAt(b, 0, "RIFF") || !TagAt(b, 8, "WAVE")) return std::nullopt;
    WavFile wav;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        uint32_t size = Get32(b, at + 4);
        size_t body = at + 8;
        // The loop condition keeps body within the buffer, so this subtraction cannot wrap below
        // zero.
        if (size > b.size() - body) return std::nullopt;
        if (TagAt(b, at, "fmt ")) {
            if (size < 16 || Get16(b, body) != 1) return std::nullopt;
            wav.channels = Get16(b, body + 2);
            wav.frequency = int(Get32(b, body + 4));
            wav.bitsPerSample = Get16(b, body + 14);
            if (wav.channels < 1 || wav.frequency < 1 || wav.bitsPerSample != 16) return std::nullopt;
            haveFormat = true;
        } else if (TagAt(b, at, "data")) {
            // The data must hold whole frames; in stereo that means a multiple of 4 bytes.
            if (!haveFormat || size % (2u * uint32_t(wav.channels)) != 0) return std::nullopt;
            wav.samples.resize(size / 2);
            for (size_t i = 0; i < wav.samples.size(); ++i) wav.samples[i] = int16_t(Get16(b, body + 2 * i));
            return wav;
        }
        // Chunks start at even offsets, and the pad byte is not part of the size: a 5-byte chunk
        // advances by 6.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace engine
