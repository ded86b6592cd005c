// DES in CBC mode with PKCS#7 padding: the cipher of the save file and of the
// built-in default progress. The key and the initialisation vector are settings
// of the build (8 ASCII characters each, the same for every file, since every
// saved file must go on deciphering); they are handed in, held only here and
// never logged.
#pragma once

#include <nettle/des.h>

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

class DesCipher {
public:
    DesCipher(std::string_view key, std::string_view iv);
    ~DesCipher();
    DesCipher(const DesCipher&) = delete;
    DesCipher& operator=(const DesCipher&) = delete;

    // False when the key or the vector is not 8 ASCII characters.
    bool Valid() const { return _valid; }

    // Pads and enciphers; false (logged) only with an invalid key.
    bool Encrypt(std::span<const uint8_t> plain, std::vector<uint8_t>& out) const;
    // Deciphers and strips the padding. False (logged) when the data is not whole
    // blocks or the padding is wrong, which is what a wrong key or a damaged file gives.
    bool Decrypt(std::span<const uint8_t> cipher, std::vector<uint8_t>& out) const;

private:
    des_ctx _ctx{};
    std::array<uint8_t, DES_BLOCK_SIZE> _iv{};
    bool _valid = false;
};

}  // namespace engine
