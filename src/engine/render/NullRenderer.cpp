/*
 * Records each draw as an Item together with the clip in force at that moment; BeginFrame empties
 * the list, so items stay readable after EndFrame.
 */
#include "engine/render/NullRenderer.h"

namespace eng {

void NullRenderer::BeginFrame(Color background) {
    background_ = background;
    items_.clear();
    clipped_ = false;
}

void NullRenderer::DrawSprite(const SpriteDraw& d) {
    const float k = d.borderScale;
    // Picture pixels to screen pixels: a border of 10 at scale 0.5 is recorded as 5.
    const SliceBorder onScreen{d.border.left * k, d.border.top * k, d.border.right * k, d.border.bottom * k};
    items_.push_back({false, std::string(d.sprite), d.rect, d.color, d.grey, d.fill, 0, clipped_, clip_, d.sliced,
                      d.sliced ? onScreen : SliceBorder{}});
}

void NullRenderer::DrawText(const TextDraw& d) {
    items_.push_back({true, std::string(d.text), d.rect, d.color, false, 1, d.fontSize, clipped_, clip_});
}

void NullRenderer::SetClip(const PixelRect* clip) {
    clipped_ = clip != nullptr;
    clip_ = clip ? *clip : PixelRect{};
}

}  // namespace eng
