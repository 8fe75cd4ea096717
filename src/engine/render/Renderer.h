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

// Border widths of a nine-slice picture, in the picture's own pixels: the corners keep their
// size, the edges stretch one way and the middle both ways.
struct SliceBorder {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const SliceBorder&) const = default;
};

struct SpriteDraw {
    std::string_view sprite;  // content/sprites/NAME.png or .svg, a labelled placeholder, or "": plain colour
    PixelRect rect;
    float rotation = 0;       // degrees, counter-clockwise as seen on screen, about the centre
    bool flipX = false;
    bool flipY = false;
    Color color{};
    bool grey = false;        // the grey-scale material
    float fill = 1;           // fraction shown from the left, 0..1 (whole pictures only)
    bool sliced = false;      // drawn in nine pieces: corners unscaled, edges and middle stretched
    SliceBorder border;       // the picture's borders in its own pixels (sliced only)
    float borderScale = 1;    // screen pixels per picture pixel for the borders (sliced only)
};

enum class TextAlign { Start, Middle, End };

struct TextDraw {
    std::string_view text;
    PixelRect rect;
    int fontSize = 14;
    bool fit = false;  // shrunk as far as half its size when it does not fit its box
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
