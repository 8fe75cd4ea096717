#include "engine/crypto/Aes256Cbc.h"

#include <openssl/evp.h>

#include <memory>

namespace eng {
namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

constexpr unsigned char kZeroIv[16] = {};
constexpr size_t kBlockBytes = 16;
// OpenSSL counts in int; nothing the game enciphers comes near this.
constexpr size_t kMaxInputBytes = size_t{1} << 30;

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

// Fetched once: handing EVP_aes_256_cbc() to every init makes OpenSSL look the cipher up in its
// provider again each time, which costs more than enciphering a saved record. Null when the
// fetch fails; the init then fails and the pass gives nothing, as before.
const EVP_CIPHER* Aes256CbcCipher() {
    static const std::unique_ptr<EVP_CIPHER, decltype(&EVP_CIPHER_free)> cipher(
        EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr), &EVP_CIPHER_free);
    return cipher.get();
}

// One whole pass of the cipher in either direction; none when OpenSSL refuses the input.
std::optional<std::string> Run(std::string_view input, std::string_view key, bool encrypt) {
    if (key.size() != Aes256Cbc::kKeyBytes || input.size() > kMaxInputBytes) return std::nullopt;
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) return std::nullopt;
    if (EVP_CipherInit_ex(ctx.get(), Aes256CbcCipher(), nullptr, Bytes(key), kZeroIv, encrypt ? 1 : 0) != 1)
        return std::nullopt;
    std::string out(input.size() + kBlockBytes, '\0');
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), dst, &written, Bytes(input), static_cast<int>(input.size())) != 1)
        return std::nullopt;
    int tail = 0;
    if (EVP_CipherFinal_ex(ctx.get(), dst + written, &tail) != 1) return std::nullopt;
    out.resize(static_cast<size_t>(written + tail));
    return out;
}

}  // namespace

std::optional<std::string> Aes256Cbc::Encrypt(std::string_view plain, std::string_view key) {
    return Run(plain, key, true);
}

std::optional<std::string> Aes256Cbc::Decrypt(std::string_view cipher, std::string_view key) {
    if (cipher.empty() || cipher.size() % kBlockBytes != 0) return std::nullopt;
    return Run(cipher, key, false);
}

}  // namespace eng
