#pragma once
// Where a sprite renderer's picture lands on screen: the one rule the scene's cameras and the
// models held by widgets share.
#include "engine/render/Renderer.h"
#include "engine/util/Math.h"

namespace eng {

class SpriteRenderer;

// The draw of the sprite with its centre at `screen` (pixels, y up from the bottom) at `ppu`
// pixels per world unit: size from the picture and the object's scale, rotation, flips, colour.
SpriteDraw PlaceSprite(const SpriteRenderer& s, float ppu, Vec2 screen);

}  // namespace eng
