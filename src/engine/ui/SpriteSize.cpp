#include "engine/ui/SpriteSize.h"

#include <array>
#include <cstring>
#include <fstream>
#include <map>
#include <string>

#include "engine/scene/Templates.h"

namespace eng {
namespace {

std::optional<Vec2> ReadPngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 24> h{};
    if (!in.read(reinterpret_cast<char*>(h.data()), h.size())) return std::nullopt;
    static constexpr unsigned char kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(h.data(), kSig, 8) != 0 || std::memcmp(h.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    auto be32 = [&](size_t at) {
        return (uint32_t(h[at]) << 24) | (uint32_t(h[at + 1]) << 16) | (uint32_t(h[at + 2]) << 8) | uint32_t(h[at + 3]);
    };
    const uint32_t w = be32(16), hgt = be32(20);
    if (w == 0 || hgt == 0 || w > 16384 || hgt > 16384) return std::nullopt;
    return Vec2{static_cast<float>(w), static_cast<float>(hgt)};
}

}  // namespace

std::optional<Vec2> SpriteNativeSize(std::string_view name) {
    static std::map<std::string, std::optional<Vec2>, std::less<>> cache;
    if (name.empty() || name.front() == '/' || name.find("..") != std::string_view::npos) return std::nullopt;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    auto size = ReadPngSize(ContentPath("sprites/" + std::string(name) + ".png"));
    cache.emplace(std::string(name), size);
    return size;
}

}  // namespace eng
