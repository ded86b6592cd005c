#include "framework/StringCompressor.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/Log.h"

namespace QXPackage {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// The most a deflate stream can grow its input by, with room for header and trailer.
constexpr int64_t kMaxRatio = 1032;
constexpr int64_t kSlack = 1024;

std::string Base64Encode(const std::vector<uint8_t>& data) {
    std::string out;
    out.reserve((data.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < data.size(); i += 3) {
        uint32_t v = uint32_t(data[i]) << 16 | uint32_t(data[i + 1]) << 8 | data[i + 2];
        for (int s = 18; s >= 0; s -= 6) out += kAlphabet[(v >> s) & 63];
    }
    size_t rest = data.size() - i;
    if (rest == 1) {
        uint32_t v = uint32_t(data[i]) << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        uint32_t v = uint32_t(data[i]) << 16 | uint32_t(data[i + 1]) << 8;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

// Strict Base64: white space is skipped; any other stray character, a length
// that is not a multiple of four or padding in the middle is refused.
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text) {
    std::array<int8_t, 256> value{};
    value.fill(-1);
    for (int k = 0; k < 64; ++k) value[uint8_t(kAlphabet[k])] = int8_t(k);
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') clean += c;
    if (clean.size() % 4 != 0) return std::nullopt;
    std::vector<uint8_t> out;
    out.reserve(clean.size() / 4 * 3);
    for (size_t i = 0; i < clean.size(); i += 4) {
        bool last = i + 4 == clean.size();
        int pad = 0;
        uint32_t v = 0;
        for (size_t k = 0; k < 4; ++k) {
            char c = clean[i + k];
            if (c == '=') {
                if (!last || k < 2) return std::nullopt;
                ++pad;
                v <<= 6;
                continue;
            }
            if (pad > 0) return std::nullopt;
            int8_t d = value[uint8_t(c)];
            if (d < 0) return std::nullopt;
            v = v << 6 | uint32_t(d);
        }
        out.push_back(uint8_t(v >> 16));
        if (pad < 2) out.push_back(uint8_t(v >> 8));
        if (pad < 1) out.push_back(uint8_t(v));
    }
    return out;
}

}  // namespace

std::string StringCompressor::CompressString(std::string_view text) {
    std::vector<uint8_t> block(4);
    uint32_t n = uint32_t(text.size());
    for (int k = 0; k < 4; ++k) block[size_t(k)] = uint8_t(n >> (8 * k));

    z_stream zs{};
    // 15 window bits plus 16: a GZip header and trailer around the deflate data.
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        engine::Log::Error("CompressString: the compressor could not start");
        return "";
    }
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    zs.avail_in = uInt(text.size());
    std::array<uint8_t, 16384> chunk;
    int rc;
    do {
        zs.next_out = chunk.data();
        zs.avail_out = uInt(chunk.size());
        rc = deflate(&zs, Z_FINISH);
        block.insert(block.end(), chunk.data(), chunk.data() + (chunk.size() - zs.avail_out));
    } while (rc == Z_OK);
    deflateEnd(&zs);
    if (rc != Z_STREAM_END) {
        engine::Log::Error("CompressString: compression failed");
        return "";
    }
    return Base64Encode(block);
}

std::optional<std::string> StringCompressor::DecompressString(std::string_view compressedText) {
    auto block = Base64Decode(compressedText);
    if (!block) {
        engine::Log::Error("DecompressString: the text is not Base64");
        return std::nullopt;
    }
    if (block->size() < 4) {
        engine::Log::Error("DecompressString: the data is too short for its length");
        return std::nullopt;
    }
    int32_t n = int32_t(uint32_t((*block)[0]) | uint32_t((*block)[1]) << 8 | uint32_t((*block)[2]) << 16 |
                        uint32_t((*block)[3]) << 24);
    const int64_t streamBytes = int64_t(block->size()) - 4;
    const int64_t bound = std::min<int64_t>(MaxTextBytes, streamBytes * kMaxRatio + kSlack);
    if (n < 0 || n > bound) {
        engine::Log::Errorf("DecompressString: stated length {} is outside 0 to {}", n, bound);
        return std::nullopt;
    }

    std::string out;
    if (n > 0) {
        z_stream zs{};
        if (inflateInit2(&zs, 15 + 16) != Z_OK) {
            engine::Log::Error("DecompressString: the decompressor could not start");
            return std::nullopt;
        }
        zs.next_in = block->data() + 4;
        zs.avail_in = uInt(streamBytes);
        std::array<uint8_t, 16384> chunk;
        int rc = Z_OK;
        while (int64_t(out.size()) < n) {
            size_t want = std::min<size_t>(chunk.size(), size_t(n) - out.size());
            zs.next_out = chunk.data();
            zs.avail_out = uInt(want);
            rc = inflate(&zs, Z_NO_FLUSH);
            out.append(reinterpret_cast<const char*>(chunk.data()), want - zs.avail_out);
            if (rc == Z_STREAM_END) break;
            if (rc != Z_OK) break;
        }
        inflateEnd(&zs);
        if (int64_t(out.size()) < n && rc != Z_STREAM_END) {
            engine::Log::Errorf("DecompressString: the GZip stream is damaged ({})",
                                zs.msg ? zs.msg : "truncated");
            return std::nullopt;
        }
    } else {
        // Still a GZip stream must follow, even for the empty text.
        z_stream zs{};
        inflateInit2(&zs, 15 + 16);
        zs.next_in = block->data() + 4;
        zs.avail_in = uInt(streamBytes);
        uint8_t sink[64];
        zs.next_out = sink;
        zs.avail_out = sizeof sink;
        int rc = inflate(&zs, Z_NO_FLUSH);
        inflateEnd(&zs);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            engine::Log::Error("DecompressString: no GZip stream follows the length");
            return std::nullopt;
        }
    }
    if (int64_t(out.size()) < n) {
        engine::Log::Warningf("DecompressString: the stream ended after {} of {} bytes", out.size(), n);
        out.resize(size_t(n), '\0');
    }
    return out;
}

}  // namespace QXPackage
