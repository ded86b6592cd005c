// Turns a text into a short Base64 string and back: the Base64 of the UTF-8
// length (4 bytes, little-endian) followed by the GZip stream (RFC 1952) of the
// UTF-8 bytes.
//
// Decompressing checks the stated length before allocating anything: a negative
// length, or one beyond what the data could hold (deflate shrinks at most about
// 1,032 to 1) or beyond 64 MiB, is refused. Text that is not Base64 or not a GZip
// stream after the length is refused too; a refusal logs what was wrong and gives
// nullopt. A stream that ends before the stated length gives the shorter text
// padded with zero characters up to it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace QXPackage {

class StringCompressor {
public:
    static constexpr int64_t MaxTextBytes = 64LL * 1024 * 1024;

    static std::string CompressString(std::string_view text);
    static std::optional<std::string> DecompressString(std::string_view compressedText);
};

}  // namespace QXPackage
