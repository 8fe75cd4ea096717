#pragma once
// Where sprite pictures live and how big they are (from the PNG header, without decoding), so
// layouts are the same with the null renderer as in the window.
#include <optional>
#include <string>
#include <string_view>

#include "engine/util/Math.h"

namespace eng {

class SpriteFiles {
public:
    // content/sprites/NAME.png, or empty for a name that could leave that folder
    // (absolute, "..", backslashes) or is empty.
    static std::string PathOf(std::string_view name);
    // Width and height in pixels of the sprite's PNG; empty when there is none or it is not a PNG.
    static std::optional<Vec2> PixelSize(std::string_view name);
};

}  // namespace eng
