/*
 * Converts between UTF-8 bytes and code points. Decoding takes the length from the lead byte,
 * gathers the payload bits and only then checks the result. A rejected sequence costs one byte, so
 * reading resumes at the very next byte and a valid character there is still found.
 */
#include "engine/util/Utf8.h"

namespace eng {
namespace {

// Length of the sequence led by b, or 0 when b cannot lead one.
int SequenceLength(unsigned char b) {
    if (b < 0x80) return 1;
    // C0 and C1 could only lead overlong forms of ASCII. Refusing them here is why the later
    // overlong test covers just three and four bytes.
    if ((b & 0xE0) == 0xC0) return b >= 0xC2 ? 2 : 0;
    if ((b & 0xF0) == 0xE0) return 3;
    if ((b & 0xF8) == 0xF0) return b <= 0xF4 ? 4 : 0;
    return 0;
}

}  // namespace

std::vector<char32_t> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int n = SequenceLength(lead);
        if (n == 0 || i + static_cast<size_t>(n) > text.size()) {
            ++i;
            continue;
        }
        // The shift leaves the lead's payload bits: for E2 82 AC, n is 3, the mask is 0x0F and c
        // starts at 2, then becomes 0x82 and finally 0x20AC.
        char32_t c = n == 1 ? lead : lead & (0x7F >> n);
        bool ok = true;
        for (int k = 1; k < n; ++k) {
            const auto b = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((b & 0xC0) != 0x80) ok = false;
            c = (c << 6) | (b & 0x3F);
        }
        const bool overlong = (n == 3 && c < 0x800) || (n == 4 && c < 0x10000);
        if (!ok || overlong || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<size_t>(n);
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c <= 0x10FFFF) {
        // Values above 0x10FFFF match no branch and append nothing.
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string EncodeUtf8(const std::vector<char32_t>& chars) {
    std::string out;
    for (char32_t c : chars) AppendUtf8(out, c);
    return out;
}

}  // namespace eng

namespace eng {

std::string_view Utf8Prefix(std::string_view text, size_t maxChars) {
    size_t chars = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;  // inside a character
        // Cuts only where a further character begins, so the last kept one retains its
        // continuation bytes.
        if (chars == maxChars) return text.substr(0, i);
        ++chars;
    }
    return text;
}

}  // namespace eng
