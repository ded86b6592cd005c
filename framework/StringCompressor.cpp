/*
 * Packs a text as Base64 over a 4-byte length and a GZip stream, and unpacks it again. Unpacking
 * runs from the cheapest check to the dearest: Base64, room for the length, the range of the
 * length, then the stream itself. The stated length decides the size of the result, whether the
 * stream holds more or less.
 */
#include "framework/StringCompressor.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/Base64.h"
#include "engine/services/GZip.h"

namespace QXPackage {
namespace {

// The most a deflate stream can shrink its input by, with room for header and trailer.
constexpr int64_t kMaxRatio = 1032;
constexpr int64_t kSlack = 1024;

}  // namespace

std::string StringCompressor::CompressString(std::string_view text) {
    std::vector<uint8_t> block(4);
    uint32_t n = uint32_t(text.size());
    // Lowest byte first, whatever the machine's own order: 300 is stored as 44, 1, 0, 0.
    for (int k = 0; k < 4; ++k) block[size_t(k)] = uint8_t(n >> (8 * k));
    auto gz = engine::GZip::Compress({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    if (gz.empty()) {
        engine::Log::Error("CompressString: compression failed");
        return "";
    }
    block.insert(block.end(), gz.begin(), gz.end());
    return engine::Base64::Encode(block);
}

std::optional<std::string> StringCompressor::DecompressString(std::string_view compressedText) {
    std::vector<uint8_t> block;
    if (!engine::Base64::Decode(compressedText, block)) {
        engine::Log::Error("DecompressString: the text is not Base64");
        return std::nullopt;
    }
    if (block.size() < 4) {
        engine::Log::Error("DecompressString: the data is too short for its length");
        return std::nullopt;
    }
    int32_t n = int32_t(uint32_t(block[0]) | uint32_t(block[1]) << 8 | uint32_t(block[2]) << 16 |
                        uint32_t(block[3]) << 24);
    const int64_t streamBytes = int64_t(block.size()) - 4;
    // A 20-byte stream may state up to 20 * 1032 + 1024 = 21664 bytes.
    const int64_t bound = std::min<int64_t>(MaxTextBytes, streamBytes * kMaxRatio + kSlack);
    // A stored length with its top bit set reads as negative here.
    if (n < 0 || n > bound) {
        engine::Log::Errorf("DecompressString: stated length {} is outside 0 to {}", n, bound);
        return std::nullopt;
    }
    // Even the empty text carries a GZip stream, so at least its start is read.
    std::vector<uint8_t> bytes;
    // At least one byte is asked for, so a stated length of 0 still has its stream opened.
    if (streamBytes == 0 || !engine::GZip::DecompressPrefix({block.data() + 4, size_t(streamBytes)},
                                                            std::max<size_t>(size_t(n), 1), bytes)) {
        engine::Log::Error("DecompressString: no readable GZip stream follows the length");
        return std::nullopt;
    }
    // Drops that extra byte when the stated length is 0 but the stream holds data.
    if (bytes.size() > size_t(n)) bytes.resize(size_t(n));
    // A stream that gave less than its stated length must at least end properly.
    std::vector<uint8_t> whole;
    // A short result can mean an early end or a broken stream. Decompressing in full tells them
    // apart; whole serves just for this check.
    if (bytes.size() < size_t(n) &&
        !engine::GZip::Decompress({block.data() + 4, size_t(streamBytes)}, whole, size_t(n))) {
        engine::Log::Error("DecompressString: the GZip stream is damaged or truncated");
        return std::nullopt;
    }
    std::string out(bytes.begin(), bytes.end());
    if (int64_t(out.size()) < n) {
        engine::Log::Warningf("DecompressString: the stream ended after {} of {} bytes", out.size(), n);
        out.resize(size_t(n), '\0');
    }
    return out;
}

}  // namespace QXPackage
