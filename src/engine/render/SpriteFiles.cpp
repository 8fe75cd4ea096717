#include "engine/render/SpriteFiles.h"

#include "engine/scene/Templates.h"
#include "engine/ui/SpriteSize.h"

namespace eng {

std::string SpriteFiles::PathOf(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find("..") != std::string_view::npos ||
        name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos)
        return {};
    return ContentPath("sprites/" + std::string(name) + ".png");
}

std::optional<Vec2> SpriteFiles::PixelSize(std::string_view name) {
    if (PathOf(name).empty()) return std::nullopt;
    return SpriteNativeSize(name);
}

}  // namespace eng
