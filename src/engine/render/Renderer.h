#pragma once
// What a drawing backend does: clear, draw sprites and text in screen pixels, finish the frame.
// Rectangles here are in pixels of the logical screen with the origin at the top-left, y down
// (the scene drawer converts from cameras' y-up screen points).
#include <string_view>

#include "engine/util/Math.h"

namespace eng {

struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;
};

struct SpriteDraw {
    std::string_view sprite;  // content/sprites/NAME.png, a labelled placeholder, or "": plain colour
    PixelRect rect;
    float rotation = 0;       // degrees, counter-clockwise as seen on screen, about the centre
    bool flipX = false;
    bool flipY = false;
    Color color{};
    bool grey = false;        // the grey-scale material
    float fill = 1;           // fraction shown from the left, 0..1
};

enum class TextAlign { Start, Middle, End };

struct TextDraw {
    std::string_view text;
    PixelRect rect;
    int fontSize = 14;
    Color color{};
    TextAlign horizontal = TextAlign::Middle;
    TextAlign vertical = TextAlign::Middle;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void BeginFrame(Color background) = 0;
    virtual void DrawSprite(const SpriteDraw& draw) = 0;
    virtual void DrawText(const TextDraw& draw) = 0;
    // Later draws show only inside the rectangle; a null rectangle shows everything again.
    virtual void SetClip(const PixelRect* clip) = 0;
    virtual void EndFrame() = 0;
};

}  // namespace eng
