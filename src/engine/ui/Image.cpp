/*
 * Loads an image's settings on top of those of Graphic, and can resize its rectangle to the
 * sprite's own size.
 */
#include "engine/ui/Image.h"

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteSize.h"

namespace eng {

void Image::SetNativeSize() {
    auto size = SpriteNativeSize(sprite_);
    if (!size) return;
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) rt = gameObject().AddComponent<RectTransform>();
    // With a rect 100 wide, a sizeDelta of 20 and a sprite 64 wide, the new sizeDelta is 20 + 64 -
    // 100 = -16.
    const Rect r = rt->rect();
    // The size comes from sizeDelta over the anchors' span; keep the span, fix the total.
    rt->SetSizeDelta(rt->sizeDelta() + Vec2{size->x - r.width, size->y - r.height});
}

void Image::Load(const nlohmann::json& values) {
    Graphic::Load(values);
    sprite_ = values.value("sprite", sprite_);
    SetFillAmount(values.value("fillAmount", fillAmount_));
    // Other names leave the material as it was, whereas any imageType string but "Sliced" sets
    // Simple.
    if (values.value("material", "") == "Grey") material_ = UiMaterial::Grey;
    if (auto it = values.find("imageType"); it != values.end() && it->is_string())
        imageType_ = it->get<std::string>() == "Sliced" ? ImageType::Sliced : ImageType::Simple;
}

}  // namespace eng
