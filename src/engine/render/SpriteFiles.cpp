#include "engine/render/SpriteFiles.h"

#include "engine/scene/Templates.h"
#include "engine/ui/SpriteSize.h"

namespace eng {

namespace {

bool StaysInFolder(std::string_view name) {
    return !name.empty() && name.front() != '/' && name.find("..") == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

}  // namespace

std::string SpriteFiles::PathOf(std::string_view name) {
    return StaysInFolder(name) ? ContentPath("sprites/" + std::string(name) + ".png") : std::string();
}

std::optional<Vec2> SpriteFiles::PixelSize(std::string_view name) {
    return StaysInFolder(name) ? SpriteNativeSize(name) : std::nullopt;  // cached by name
}

}  // namespace eng
