#pragma once
// Draws a sprite at its object's position, rotation and scale, through every camera that sees
// the object's layer. Sprites are content/sprites/NAME.png; a missing one draws as a placeholder
// (a shape in a colour made from the name, labelled with the name).
#include <string>

#include "engine/scene/Colored.h"
#include "engine/scene/Component.h"
#include "engine/util/Math.h"

namespace eng {

class SpriteRenderer : public Component, public Colored {
public:
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string name) { sprite_ = std::move(name); }
    Color color() const override { return color_; }
    void SetColor(Color c) override { color_ = c; }
    // Within a sorting layer, higher orders draw over lower ones.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // A name from content/sorting_layers.json; layers later in that list draw on top.
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }
    // Size in world units before the object's scale. Zero means: the picture's pixels / 100,
    // or one unit square for a placeholder.
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size) { size_ = size; }
    // The size that is drawn, before scale.
    Vec2 DrawSize() const;

    // { "sprite": "name", "color": [r,g,b,a], "sortingOrder": 0, "sortingLayer": "Default",
    //   "flipX": false, "flipY": false, "size": [w, h] }
    void Load(const nlohmann::json& values) override;

private:
    std::string sprite_;
    Color color_{};
    int sortingOrder_ = 0;
    std::string sortingLayerName_ = "Default";
    bool flipX_ = false;
    bool flipY_ = false;
    Vec2 size_{};
};

}  // namespace eng
