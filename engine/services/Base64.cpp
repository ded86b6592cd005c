/*
 * Converts bytes to and from Base64 with nettle; the caller must test Decode's result, since any
 * failure leaves the output empty.
 */
#include "engine/services/Base64.h"

#include <nettle/base64.h>

#include "engine/core/Log.h"

namespace engine {

std::string Base64::Encode(std::span<const uint8_t> data) {
    std::string text(BASE64_ENCODE_RAW_LENGTH(data.size()), '\0');
    base64_encode_raw(reinterpret_cast<char*>(text.data()), data.size(), data.data());
    return text;
}

bool Base64::Decode(std::string_view text, std::vector<uint8_t>& out) {
    out.clear();
    size_t letters = 0;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') ++letters;
    // Only non-blank characters count: "QUI=" plus a newline is 5 characters but 4 letters and
    // passes, while "QUI" has 3 and is refused.
    if (letters % 4 != 0) {
        Log::Errorf("Base64: {} characters are not a whole number of 4-character groups", letters);
        return false;
    }
    base64_decode_ctx ctx;
    base64_decode_init(&ctx);
    out.resize(BASE64_DECODE_LENGTH(text.size()));
    size_t written = out.size();
    if (!base64_decode_update(&ctx, &written, out.data(), text.size(), text.data()) ||
        !base64_decode_final(&ctx)) {
        out.clear();
        Log::Error("Base64: the text is not Base64");
        return false;
    }
    // The buffer was sized from the text with its white space and padding, so it is cut to the
    // bytes really written.
    out.resize(written);
    return true;
}

}  // namespace engine
