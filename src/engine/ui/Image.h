#pragma once
// A UI picture: a sprite by name (content/sprites/NAME.png), colour, fill amount (drawn from
// the left) and the default or grey material.
#include <string>

#include "engine/ui/Graphic.h"

namespace eng {

enum class UiMaterial { Default, Grey };

class Image : public Graphic {
public:
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string name) { sprite_ = std::move(name); }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float f) { fillAmount_ = Clamp01(f); }
    UiMaterial material() const { return material_; }
    void SetMaterial(UiMaterial m) { material_ = m; }
    // Sizes the element to its sprite's own pixel size, when the sprite's file is known.
    void SetNativeSize();

    // {"sprite": "name", "fillAmount": 1, "material": "Grey", "color": [...]}
    void Load(const nlohmann::json& values) override;

private:
    std::string sprite_;
    float fillAmount_ = 1;
    UiMaterial material_ = UiMaterial::Default;
};

}  // namespace eng
