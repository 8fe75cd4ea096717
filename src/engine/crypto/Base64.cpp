#include "engine/crypto/Base64.h"

#include <array>
#include <cstdint>

namespace eng {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> MakeReverse() {
    std::array<int8_t, 256> r{};
    for (auto& v : r) v = -1;
    for (size_t i = 0; i < kAlphabet.size(); ++i) r[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    return r;
}
constexpr std::array<int8_t, 256> kReverse = MakeReverse();

int SymbolValue(char c) { return kReverse[static_cast<unsigned char>(c)]; }

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    // Written by index into a buffer of the final size: appending char by char costs several
    // times more on record-sized input.
    std::string out((bytes.size() + 2) / 3 * 4, '=');
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    char* dst = out.data();
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3, dst += 4) {
        const uint32_t n = uint32_t{in[i]} << 16 | uint32_t{in[i + 1]} << 8 | in[i + 2];
        dst[0] = kAlphabet[n >> 18 & 63];
        dst[1] = kAlphabet[n >> 12 & 63];
        dst[2] = kAlphabet[n >> 6 & 63];
        dst[3] = kAlphabet[n & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0) {
        const uint32_t n = uint32_t{in[i]} << 16 | (rest == 2 ? uint32_t{in[i + 1]} << 8 : 0);
        dst[0] = kAlphabet[n >> 18 & 63];
        dst[1] = kAlphabet[n >> 12 & 63];
        if (rest == 2) dst[2] = kAlphabet[n >> 6 & 63];
    }
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    std::string out(text.size() / 4 * 3 - padding, '\0');
    char* dst = out.data();
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        uint32_t n = 0;
        for (size_t k = 0; k < 4; ++k) {
            const bool pad = last && k >= 4 - padding;
            const int v = pad ? 0 : SymbolValue(text[i + k]);
            if (v < 0) return std::nullopt;
            n = n << 6 | static_cast<uint32_t>(v);
        }
        // The bits under the padding must be zero: any other value is a second spelling of the
        // same bytes ("QR==" for "A"), which only a damaged or forged text has.
        if (last && (n & (padding == 2 ? 0xFFFFu : padding == 1 ? 0xFFu : 0u)) != 0) return std::nullopt;
        *dst++ = static_cast<char>(n >> 16 & 255);
        if (!last || padding < 2) *dst++ = static_cast<char>(n >> 8 & 255);
        if (!last || padding < 1) *dst++ = static_cast<char>(n & 255);
    }
    return out;
}

}  // namespace eng
