/*
 * Turns a sprite renderer's size, scale and screen centre into a draw rectangle measured from the
 * top left.
 */
#include "engine/render/SpritePlacement.h"

#include <cmath>

#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace eng {

SpriteDraw PlaceSprite(const SpriteRenderer& s, float ppu, Vec2 screen) {
    const GameObject& g = s.gameObject();
    const Vec3 scale = g.lossyScale();
    const Vec2 size = s.DrawSize();
    const float w = std::fabs(size.x * scale.x) * ppu, h = std::fabs(size.y * scale.y) * ppu;
    SpriteDraw d;
    d.sprite = s.sprite();
    // The centre's y runs up and the rectangle's down: with height 1080, centre y 200 and h 100,
    // the top edge is 1080 - 200 - 50 = 830.
    d.rect = {screen.x - w * 0.5f, static_cast<float>(Screen::height()) - screen.y - h * 0.5f, w, h};
    d.rotation = g.rotation();
    // The size above drops the scale's sign, so mirroring happens here; a flip and a negative
    // scale cancel out.
    d.flipX = s.flipX() != (scale.x < 0);
    d.flipY = s.flipY() != (scale.y < 0);
    d.color = s.color();
    return d;
}

}  // namespace eng
