#pragma once
// An orthographic camera looking down +z at the x-y plane. Screen points are in pixels of the
// logical screen (Screen), origin at the bottom-left, y up; their z is the depth in front of
// the camera. The arena is drawn by a camera tagged "MainCamera"; the UI has its own camera.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/util/Math.h"

namespace eng {

class World;

class Camera : public Component {
public:
    // Half the height of the view in world units.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size);
    // Cameras draw in increasing depth; later ones draw over earlier ones.
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    // Only the lowest-depth camera that clears paints the background.
    bool clearsBackground() const { return clears_; }
    void SetClearsBackground(bool clears) { clears_ = clears; }
    Color backgroundColor() const { return background_; }
    void SetBackgroundColor(Color c) { background_ = c; }
    // Bit i set: objects on layer i are drawn by this camera.
    uint32_t cullingMask() const { return cullingMask_; }
    void SetCullingMask(uint32_t mask) { cullingMask_ = mask; }
    bool Sees(int layer) const;
    // The UI roots are drawn through this camera (the UI camera).
    bool drawsUI() const { return drawsUI_; }
    void SetDrawsUI(bool drawsUI) { drawsUI_ = drawsUI; }

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // Pixels per world unit at the current screen size.
    float PixelsPerUnit() const;

    // The first active camera tagged "MainCamera", or null.
    static Camera* Main(const World& world);

    // { "orthographicSize": 5, "depth": 0, "clear": true, "background": [r,g,b,a],
    //   "cullingMask": ["Default", "PlayerRed"] or a bit mask, "ui": false }
    void Load(const nlohmann::json& values) override;

private:
    float orthographicSize_ = 5.0f;
    float depth_ = 0.0f;
    bool clears_ = true;
    Color background_{0.19f, 0.30f, 0.47f, 1.0f};
    uint32_t cullingMask_ = 0xFFFFFFFFu;
    bool drawsUI_ = false;
};

}  // namespace eng
