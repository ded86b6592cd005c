// Base64 text (RFC 4648, standard alphabet, padded), for the text compressor.
// Decoding skips white space as .NET does and refuses anything else that is
// not Base64 with a log line.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Base64 {
public:
    static std::string Encode(std::span<const uint8_t> data);
    static bool Decode(std::string_view text, std::vector<uint8_t>& out);
};

}  // namespace engine
