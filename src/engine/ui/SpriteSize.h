#pragma once
// The pixel size of a sprite picture: the PNG header of content/sprites/NAME.png, or, when there
// is no PNG, the width and height on the root of content/sprites/NAME.svg.
#include <optional>
#include <string_view>

#include "engine/util/Math.h"

namespace eng {

std::optional<Vec2> SpriteNativeSize(std::string_view name);

// The same from text: the root <svg> element's width and height (plain or "px" numbers), else
// its viewBox; empty when neither gives a positive size.
std::optional<Vec2> SvgSize(std::string_view text);

}  // namespace eng
