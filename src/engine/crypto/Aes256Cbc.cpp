#include "engine/crypto/Aes256Cbc.h"

#include <algorithm>

#include "engine/modules/Modules.h"

namespace eng {
namespace {

constexpr size_t kBlockBytes = CryptoModule::kBlockBytes;

unsigned char* Bytes(std::string& s) { return reinterpret_cast<unsigned char*>(s.data()); }
const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

}  // namespace

// The blocks are OpenSSL's, in a module loaded at the first record that is read or stored: a run
// that does neither never maps libcrypto. Without the module nothing enciphers or deciphers.
std::optional<std::string> Aes256Cbc::Encrypt(std::string_view plain, std::string_view key) {
    if (key.size() != kKeyBytes) return std::nullopt;
    const CryptoModule* crypto = Crypto();
    if (!crypto) return std::nullopt;
    // PKCS7: one to sixteen bytes, each holding their count, so there is always a pad.
    const size_t pad = kBlockBytes - plain.size() % kBlockBytes;
    std::string padded(plain);
    padded.append(pad, static_cast<char>(pad));
    std::string out(padded.size(), '\0');
    crypto->cbc256(Bytes(key), Bytes(std::string_view(padded)), Bytes(out), padded.size(), true);
    return out;
}

std::optional<std::string> Aes256Cbc::Decrypt(std::string_view cipher, std::string_view key) {
    if (key.size() != kKeyBytes || cipher.empty() || cipher.size() % kBlockBytes != 0) return std::nullopt;
    const CryptoModule* crypto = Crypto();
    if (!crypto) return std::nullopt;
    std::string out(cipher.size(), '\0');
    crypto->cbc256(Bytes(key), Bytes(cipher), Bytes(out), cipher.size(), false);
    const size_t pad = static_cast<unsigned char>(out.back());
    if (pad == 0 || pad > kBlockBytes) return std::nullopt;
    if (!std::all_of(out.end() - static_cast<std::ptrdiff_t>(pad), out.end(),
                     [pad](char c) { return static_cast<unsigned char>(c) == pad; }))
        return std::nullopt;
    out.resize(out.size() - pad);
    return out;
}

}  // namespace eng
