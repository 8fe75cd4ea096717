#pragma once
// Where sprite pictures live and how big they are (from the PNG header or the SVG root, without
// decoding), so layouts are the same with the null renderer as in the window. A sprite is
// content/sprites/NAME.png or, when there is none, content/sprites/NAME.svg.
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Renderer.h"
#include "engine/util/Math.h"

namespace eng {

class SpriteFiles {
public:
    // The sprite's file (PNG first, else SVG), or empty when there is neither or the name could
    // leave the folder (absolute, "..", backslashes) or is empty.
    // A picture outside content (a downloaded banner) is named "file:" and its absolute path;
    // only .png and .jpg files are taken that way.
    static std::string PathOf(std::string_view name);
    static std::string FileSprite(const std::string& absolutePath) { return "file:" + absolutePath; }
    static bool IsSvg(const std::string& path);
    // Width and height in pixels of the sprite's picture; empty when there is none or it is unreadable.
    static std::optional<Vec2> PixelSize(std::string_view name);
    // The borders content/sprites/slices.json gives the sprite ({"name": [left, top, right, bottom]}),
    // or none for a sprite that is not listed (it stretches whole).
    static std::optional<SliceBorder> Slice(std::string_view name);
};

}  // namespace eng
