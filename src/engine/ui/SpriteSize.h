#pragma once
// The pixel size of a sprite picture, read from the PNG header of content/sprites/NAME.png.
#include <optional>
#include <string_view>

#include "engine/util/Math.h"

namespace eng {

std::optional<Vec2> SpriteNativeSize(std::string_view name);

}  // namespace eng
