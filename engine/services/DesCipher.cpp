/*
 * Enciphers and deciphers whole buffers with a key schedule and vector set once in the
 * constructor. A rejected key leaves the object unusable, and both operations then log and return
 * false. Each call starts from its own copy of the vector, so one object can serve many
 * independent messages in any order.
 */
#include "engine/services/DesCipher.h"

#include <nettle/cbc.h>

#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool IsAsciiBlock(std::string_view text) {
    if (text.size() != DES_BLOCK_SIZE) return false;
    for (char c : text)
        if (static_cast<unsigned char>(c) > 0x7F) return false;
    return true;
}

}  // namespace

DesCipher::DesCipher(std::string_view key, std::string_view iv) {
    if (!IsAsciiBlock(key) || !IsAsciiBlock(iv)) {
        Log::Error("DES: the key and the initialisation vector must be 8 ASCII characters each");
        return;
    }
    // The parity bits are ignored. A weak key still enciphers here, but the .NET
    // provider refuses one, so other tools could not read the files.
    if (!des_set_key(&_ctx, reinterpret_cast<const uint8_t*>(key.data())))
        Log::Warning("DES: the key is a weak DES key");
    std::memcpy(_iv.data(), iv.data(), DES_BLOCK_SIZE);
    _valid = true;
}

DesCipher::~DesCipher() {
    // explicit_bzero is used because a plain memset just before destruction could be optimised
    // away, leaving the key schedule in memory.
    explicit_bzero(&_ctx, sizeof(_ctx));
    explicit_bzero(_iv.data(), _iv.size());
}

bool DesCipher::Encrypt(std::span<const uint8_t> plain, std::vector<uint8_t>& out) const {
    out.clear();
    if (!_valid) {
        Log::Error("DES: cannot encipher without a valid key");
        return false;
    }
    // Padding is always added, so Decrypt can always strip it: 13 bytes get 3 bytes of value 3,
    // and 16 bytes get a full block of 8.
    const size_t pad = DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE;
    out.resize(plain.size() + pad);
    if (!plain.empty()) std::memcpy(out.data(), plain.data(), plain.size());
    std::memset(out.data() + plain.size(), int(pad), pad);
    auto iv = _iv;  // cbc_encrypt advances the vector it is given
    cbc_encrypt(&_ctx, reinterpret_cast<nettle_cipher_func*>(des_encrypt), DES_BLOCK_SIZE, iv.data(),
                out.size(), out.data(), out.data());
    return true;
}

bool DesCipher::Decrypt(std::span<const uint8_t> cipher, std::vector<uint8_t>& out) const {
    out.clear();
    if (!_valid) {
        Log::Error("DES: cannot decipher without a valid key");
        return false;
    }
    if (cipher.empty() || cipher.size() % DES_BLOCK_SIZE != 0) {
        Log::Errorf("DES: {} bytes are not a whole number of 8-byte blocks (truncated or damaged data)",
                    cipher.size());
        return false;
    }
    out.resize(cipher.size());
    // Deciphering advances the vector too, so it works on a copy.
    auto iv = _iv;
    cbc_decrypt(&_ctx, reinterpret_cast<nettle_cipher_func*>(des_decrypt), DES_BLOCK_SIZE, iv.data(),
                cipher.size(), out.data(), cipher.data());
    const uint8_t pad = out.back();
    bool ok = pad >= 1 && pad <= DES_BLOCK_SIZE;
    // Every padding byte must hold the padding length. The range test comes first and the output
    // has at least 8 bytes, so the index stays inside the buffer.
    for (size_t i = 0; ok && i < pad; ++i) ok = out[out.size() - 1 - i] == pad;
    if (!ok) {
        out.clear();
        Log::Error("DES: the padding is wrong (wrong key or damaged data)");
        return false;
    }
    out.resize(out.size() - pad);
    return true;
}

}  // namespace engine
