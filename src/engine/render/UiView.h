#pragma once
// How the UI's world space meets the screen: through the UI camera (the active camera marked
// "ui") when there is one, else as if a camera sat at the origin showing the screen's height,
// one unit per logical pixel. Drawing and pointer input both use it, so what is hit is what is seen.
#include <vector>

#include "engine/util/Math.h"

namespace eng {

class Camera;
class World;

class UiView {
public:
    static UiView Of(const World& world);
    // The same, choosing among these active cameras.
    static UiView Through(const std::vector<Camera*>& cameras);

    // Screen points: pixels from the bottom-left, y up.
    Vec2 ToScreen(Vec2 world) const;
    Vec2 FromScreen(Vec2 screen) const;
    float pixelsPerUnit() const { return ppu_; }
    const Camera* camera() const { return camera_; }

private:
    const Camera* camera_ = nullptr;
    Vec2 eye_{};
    float ppu_ = 1;
};

}  // namespace eng
