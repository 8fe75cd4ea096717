/*
 * Works out a sprite's size in world units and reads its settings from JSON.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/JsonValues.h"
#include "engine/render/SpriteFiles.h"
#include "engine/scene/Templates.h"

namespace eng {
namespace {
constexpr float kPixelsPerUnit = 100.0f;
}  // namespace

Vec2 SpriteRenderer::DrawSize() const {
    // Both sides must be positive: {2, 0} counts as unset, and a 256 x 128 picture then gives 2.56
    // x 1.28 units.
    if (size_.x > 0 && size_.y > 0) return size_;
    if (auto px = SpriteFiles::PixelSize(sprite_)) return Vec2{px->x, px->y} / kPixelsPerUnit;
    return {1, 1};
}

// Each current value is handed over as the fallback for its key.
void SpriteRenderer::Load(const nlohmann::json& values) {
    sprite_ = JsonString(values, "sprite", sprite_);
    color_ = JsonColor(values, "color", color_);
    sortingOrder_ = JsonInt(values, "sortingOrder", sortingOrder_);
    sortingLayerName_ = JsonString(values, "sortingLayer", sortingLayerName_);
    flipX_ = JsonBool(values, "flipX", flipX_);
    flipY_ = JsonBool(values, "flipY", flipY_);
    size_ = JsonVec2(values, "size", size_);
}

}  // namespace eng
