#include "engine/crypto/Aes256Cbc.h"

// OpenSSL's block functions, not its EVP layer: EVP's first use loads OpenSSL's configuration
// and builds every algorithm of its default provider, which costs a headless match more than all
// its saved records together. The block functions are still part of OpenSSL 3, only marked for a
// later removal.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/aes.h>

#include <algorithm>

namespace eng {
namespace {

constexpr size_t kBlockBytes = AES_BLOCK_SIZE;

unsigned char* Bytes(std::string& s) { return reinterpret_cast<unsigned char*>(s.data()); }
const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

}  // namespace

std::optional<std::string> Aes256Cbc::Encrypt(std::string_view plain, std::string_view key) {
    if (key.size() != kKeyBytes) return std::nullopt;
    // PKCS7: one to sixteen bytes, each holding their count, so there is always a pad.
    const size_t pad = kBlockBytes - plain.size() % kBlockBytes;
    std::string padded(plain);
    padded.append(pad, static_cast<char>(pad));
    std::string out(padded.size(), '\0');
    AES_KEY schedule;
    AES_set_encrypt_key(Bytes(key), static_cast<int>(kKeyBytes * 8), &schedule);
    unsigned char iv[kBlockBytes] = {};
    AES_cbc_encrypt(Bytes(std::string_view(padded)), Bytes(out), padded.size(), &schedule, iv, AES_ENCRYPT);
    return out;
}

std::optional<std::string> Aes256Cbc::Decrypt(std::string_view cipher, std::string_view key) {
    if (key.size() != kKeyBytes || cipher.empty() || cipher.size() % kBlockBytes != 0) return std::nullopt;
    std::string out(cipher.size(), '\0');
    AES_KEY schedule;
    AES_set_decrypt_key(Bytes(key), static_cast<int>(kKeyBytes * 8), &schedule);
    unsigned char iv[kBlockBytes] = {};
    AES_cbc_encrypt(Bytes(cipher), Bytes(out), cipher.size(), &schedule, iv, AES_DECRYPT);
    const size_t pad = static_cast<unsigned char>(out.back());
    if (pad == 0 || pad > kBlockBytes) return std::nullopt;
    if (!std::all_of(out.end() - static_cast<std::ptrdiff_t>(pad), out.end(),
                     [pad](char c) { return static_cast<unsigned char>(c) == pad; }))
        return std::nullopt;
    out.resize(out.size() - pad);
    return out;
}

}  // namespace eng
