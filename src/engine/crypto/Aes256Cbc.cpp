#include "engine/crypto/Aes256Cbc.h"

#include <algorithm>

#include "engine/modules/Modules.h"

namespace eng {
namespace {

constexpr size_t kBlockBytes = CryptoModule::kBlockBytes;
constexpr unsigned char kZeroIv[kBlockBytes] = {};

unsigned char* Bytes(std::string& s) { return reinterpret_cast<unsigned char*>(s.data()); }
const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

// PKCS7: one to sixteen bytes, each holding their count, so there is always a pad.
std::string Padded(std::string_view plain) {
    const size_t pad = kBlockBytes - plain.size() % kBlockBytes;
    std::string padded;
    padded.reserve(plain.size() + pad);
    padded.append(plain).append(pad, static_cast<char>(pad));
    return padded;
}

}  // namespace

// The blocks are Nettle's, in a module loaded at the first record that is read or stored: a run
// that does neither never maps libcrypto. Without the module nothing enciphers or deciphers.
std::optional<std::string> Aes256Cbc::Encrypt(std::string_view plain, std::string_view key) {
    if (key.size() != kKeyBytes) return std::nullopt;
    const CryptoModule* crypto = Crypto();
    if (!crypto) return std::nullopt;
    const std::string padded = Padded(plain);
    std::string out(padded.size(), '\0');
    crypto->cbc256(Bytes(key), kZeroIv, Bytes(padded), Bytes(out), padded.size(), true);
    return out;
}

std::optional<std::string> Aes256Cbc::Decrypt(std::string_view cipher, std::string_view key) {
    if (key.size() != kKeyBytes || cipher.empty() || cipher.size() % kBlockBytes != 0) return std::nullopt;
    const CryptoModule* crypto = Crypto();
    if (!crypto) return std::nullopt;
    std::string out(cipher.size(), '\0');
    crypto->cbc256(Bytes(key), kZeroIv, Bytes(cipher), Bytes(out), cipher.size(), false);
    const size_t pad = static_cast<unsigned char>(out.back());
    if (pad == 0 || pad > kBlockBytes) return std::nullopt;
    if (!std::all_of(out.end() - static_cast<std::ptrdiff_t>(pad), out.end(),
                     [pad](char c) { return static_cast<unsigned char>(c) == pad; }))
        return std::nullopt;
    out.resize(out.size() - pad);
    return out;
}

std::optional<std::string> Aes256CbcRepeat::Encrypt(std::string_view plain, std::string_view key) {
    kept_ = 0;
    if (key.size() != Aes256Cbc::kKeyBytes) return std::nullopt;
    const CryptoModule* crypto = Crypto();
    if (!crypto) return std::nullopt;
    std::string padded = Padded(plain);
    if (key != key_) {
        key_.assign(key);
        lastPadded_.clear();
        lastCipher_.clear();
    }
    // Cipher block i depends on plain blocks 0 to i alone: the blocks before the first that
    // differs from the last call's are the last call's.
    const size_t both = std::min(padded.size(), lastPadded_.size());
    size_t common = 0;
    while (common < both && padded[common] == lastPadded_[common]) ++common;
    const size_t kept = common / kBlockBytes * kBlockBytes;
    std::string out = std::move(lastCipher_);
    out.resize(padded.size());
    if (kept < padded.size()) {
        const unsigned char* chain = kept == 0 ? kZeroIv : Bytes(std::string_view(out)) + kept - kBlockBytes;
        crypto->cbc256(Bytes(key), chain, Bytes(std::string_view(padded)) + kept, Bytes(out) + kept,
                       padded.size() - kept, true);
    }
    kept_ = kept;
    lastPadded_ = std::move(padded);
    lastCipher_ = out;
    return out;
}

}  // namespace eng
