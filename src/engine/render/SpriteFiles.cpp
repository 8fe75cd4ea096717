#include "engine/render/SpriteFiles.h"

#include <array>
#include <fstream>
#include <map>

#include "engine/scene/Templates.h"

namespace eng {
namespace {

std::map<std::string, std::optional<Vec2>, std::less<>>& Sizes() {
    static std::map<std::string, std::optional<Vec2>, std::less<>> sizes;
    return sizes;
}

uint32_t BigEndian(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

std::optional<Vec2> ReadPngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (int i = 0; i < 8; ++i)
        if (head[i] != kSignature[i]) return std::nullopt;
    if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return std::nullopt;
    const uint32_t w = BigEndian(&head[16]), h = BigEndian(&head[20]);
    if (w == 0 || h == 0 || w > 16384 || h > 16384) return std::nullopt;
    return Vec2{static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace

std::string SpriteFiles::PathOf(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find("..") != std::string_view::npos ||
        name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos)
        return {};
    return ContentPath("sprites/" + std::string(name) + ".png");
}

std::optional<Vec2> SpriteFiles::PixelSize(std::string_view name) {
    auto& sizes = Sizes();
    if (auto it = sizes.find(name); it != sizes.end()) return it->second;
    const std::string path = PathOf(name);
    auto size = path.empty() ? std::nullopt : ReadPngSize(path);
    sizes.emplace(std::string(name), size);
    return size;
}

void SpriteFiles::ClearCache() { Sizes().clear(); }

}  // namespace eng
