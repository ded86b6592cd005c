// GZip streams (RFC 1952) through zlib, for the text compressor. Compressed
// data that `gzip -dc` reads, and a reader that refuses damaged, truncated or
// oversized streams with a log line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class GZip {
public:
    static constexpr size_t kDefaultMaxOutput = 64u << 20;

    static std::vector<uint8_t> Compress(std::span<const uint8_t> data);

    // The whole stream (members written one after another are joined). False when
    // the data is not GZip, is damaged or truncated, or would exceed maxOutput bytes.
    static bool Decompress(std::span<const uint8_t> data, std::vector<uint8_t>& out,
                           size_t maxOutput = kDefaultMaxOutput);

    // The first `length` bytes of the stream, or fewer when it ends first; the rest
    // is not looked at. False when the data is not GZip or is damaged before that.
    static bool DecompressPrefix(std::span<const uint8_t> data, size_t length, std::vector<uint8_t>& out);
};

}  // namespace engine
