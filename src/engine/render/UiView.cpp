/*
 * Converts between the UI's world space and screen pixels, through the first enabled camera in the
 * list that draws UI.
 */
#include "engine/render/UiView.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace eng {

UiView UiView::Of(const World& world) { return Through(world.FindObjectsOfType<Camera>()); }

UiView UiView::Through(const std::vector<Camera*>& cameras) {
    UiView v;
    for (Camera* c : cameras)
        if (c->enabled() && c->drawsUI()) {
            v.camera_ = c;
            v.eye_ = c->gameObject().position().xy();
            v.ppu_ = c->PixelsPerUnit();
            return v;
        }
    // No camera matched: the defaults stay, with a null camera, the eye at the origin and 1 pixel
    // per unit.
    return v;
}

Vec2 UiView::ToScreen(Vec2 world) const {
    // With width 1920, eye x 2 and 100 pixels per unit, world x 3 lands at 1 * 100 + 960 = 1060.
    return {(world.x - eye_.x) * ppu_ + Screen::width() * 0.5f, (world.y - eye_.y) * ppu_ + Screen::height() * 0.5f};
}

// Must stay the inverse of ToScreen: (1060 - 960) / 100 + 2 is 3 again.
Vec2 UiView::FromScreen(Vec2 screen) const {
    return {(screen.x - Screen::width() * 0.5f) / ppu_ + eye_.x, (screen.y - Screen::height() * 0.5f) / ppu_ + eye_.y};
}

}  // namespace eng
