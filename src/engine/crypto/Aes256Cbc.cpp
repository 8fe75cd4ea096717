#include "engine/crypto/Aes256Cbc.h"

#include <algorithm>

#include "engine/crypto/AesBlocks.h"

namespace eng {
namespace {

unsigned char* Bytes(std::string& s) { return reinterpret_cast<unsigned char*>(s.data()); }
const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

}  // namespace

std::optional<std::string> Aes256Cbc::Encrypt(std::string_view plain, std::string_view key) {
    if (key.size() != kKeyBytes) return std::nullopt;
    // PKCS7: one to sixteen bytes, each holding their count, so there is always a pad.
    const size_t pad = aes::kBlockBytes - plain.size() % aes::kBlockBytes;
    std::string padded(plain);
    padded.append(pad, static_cast<char>(pad));
    std::string out(padded.size(), '\0');
    if (aes::HasWideInstructions()) aes::EncryptWide(Bytes(key), Bytes(std::string_view(padded)), Bytes(out), padded.size());
    else aes::EncryptPortable(Bytes(key), Bytes(std::string_view(padded)), Bytes(out), padded.size());
    return out;
}

std::optional<std::string> Aes256Cbc::Decrypt(std::string_view cipher, std::string_view key) {
    if (key.size() != kKeyBytes || cipher.empty() || cipher.size() % aes::kBlockBytes != 0) return std::nullopt;
    std::string out(cipher.size(), '\0');
    if (aes::HasWideInstructions()) aes::DecryptWide(Bytes(key), Bytes(cipher), Bytes(out), cipher.size());
    else aes::DecryptPortable(Bytes(key), Bytes(cipher), Bytes(out), cipher.size());
    const size_t pad = static_cast<unsigned char>(out.back());
    if (pad == 0 || pad > aes::kBlockBytes) return std::nullopt;
    if (!std::all_of(out.end() - static_cast<std::ptrdiff_t>(pad), out.end(),
                     [pad](char c) { return static_cast<unsigned char>(c) == pad; }))
        return std::nullopt;
    out.resize(out.size() - pad);
    return out;
}

}  // namespace eng
