/*
 * Finds a sprite's size by reading the start of its file, without decoding the picture.
 * SpriteNativeSize tries the PNG header first and then the SVG root tag, and remembers the answer
 * by name. SvgSize does the SVG part on plain text, using Attribute to find values and Length to
 * parse them.
 */
#include "engine/ui/SpriteSize.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <cstdio>
#include <map>
#include <string>

#include "engine/scene/Templates.h"

namespace eng {
namespace {

std::optional<Vec2> ReadPngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 24> h{};
    // A file shorter than the 24 bytes needed, or one that does not open, fails here and gives no
    // size.
    if (!in.read(reinterpret_cast<char*>(h.data()), h.size())) return std::nullopt;
    static constexpr unsigned char kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(h.data(), kSig, 8) != 0 || std::memcmp(h.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    // PNG stores numbers with the highest byte first: 0, 0, 1, 44 is 256 + 44 = 300.
    auto be32 = [&](size_t at) {
        return (uint32_t(h[at]) << 24) | (uint32_t(h[at + 1]) << 16) | (uint32_t(h[at + 2]) << 8) | uint32_t(h[at + 3]);
    };
    const uint32_t w = be32(16), hgt = be32(20);
    if (w == 0 || hgt == 0 || w > 16384 || hgt > 16384) return std::nullopt;
    return Vec2{static_cast<float>(w), static_cast<float>(hgt)};
}

constexpr float kMaxSide = 16384;

std::optional<Vec2> Positive(float w, float h) {
    // Written as a negated test so that NaN, which fails every comparison, is refused too.
    if (!(w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide)) return std::nullopt;
    return Vec2{w, h};
}

// The value of attribute `name` inside the tag text, or empty.
std::string_view Attribute(std::string_view tag, std::string_view name) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // Needs whitespace before the name, so a search for "width" skips the one inside
        // "stroke-width" and looks further.
        const bool starts = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' || tag[at - 1] == '\r');
        size_t i = at + name.size();
        if (!starts || i + 1 >= tag.size() || tag[i] != '=' || (tag[i + 1] != '"' && tag[i + 1] != '\'')) continue;
        const char quote = tag[i + 1];
        const size_t end = tag.find(quote, i + 2);
        if (end == std::string_view::npos) return {};
        return tag.substr(i + 2, end - i - 2);
    }
    return {};
}

// A plain number, optionally followed by "px"; anything else (%, em, junk) is no length.
std::optional<float> Length(std::string_view v) {
    const std::string s(v);
    char* end = nullptr;
    const float f = std::strtof(s.c_str(), &end);
    // No digits were consumed, as with an empty string from a missing attribute.
    if (end == s.c_str()) return std::nullopt;
    const std::string_view rest(end);
    // "12px" gives 12, while "50%" leaves "%" over and gives nothing.
    if (!rest.empty() && rest != "px") return std::nullopt;
    return f;
}

std::optional<Vec2> ReadSvgSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than the buffer ends the read early, so the text is cut to the bytes
    // received. The root tag must close within the first 4096 bytes to be found.
    head.resize(static_cast<size_t>(in.gcount()));
    return SvgSize(head);
}

}  // namespace

std::optional<Vec2> SvgSize(std::string_view text) {
    const size_t open = text.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    const size_t close = text.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view tag = text.substr(open, close - open);
    const auto w = Length(Attribute(tag, "width")), h = Length(Attribute(tag, "height"));
    // When both are lengths they decide alone: a zero width gives no size, even beside a good
    // viewBox. If either is missing or a percentage, the viewBox is used.
    if (w && h) return Positive(*w, *h);
    const std::string box(Attribute(tag, "viewBox"));
    float x = 0, y = 0, bw = 0, bh = 0;
    // The last two of the four numbers are the size: "0 0 64 32" gives 64 by 32.
    if (std::sscanf(box.c_str(), "%f %f %f %f", &x, &y, &bw, &bh) == 4) return Positive(bw, bh);
    return std::nullopt;
}

std::optional<Vec2> SpriteNativeSize(std::string_view name) {
    static std::map<std::string, std::optional<Vec2>, std::less<>> cache;
    if (name.empty() || name.front() == '/' || name.find("..") != std::string_view::npos) return std::nullopt;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const std::string base = ContentPath("sprites/" + std::string(name));
    auto size = ReadPngSize(base + ".png");
    if (!size) size = ReadSvgSize(base + ".svg");
    // Failures are stored as well, so a missing picture is looked for on disk once, and a file
    // added later goes unnoticed while the program runs.
    cache.emplace(std::string(name), size);
    return size;
}

}  // namespace eng
