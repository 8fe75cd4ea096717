#pragma once
// A UI picture: a sprite by name (content/sprites/NAME.png or .svg), colour, fill amount (drawn
// from the left), the default or grey material, and whole or nine-slice drawing.
#include <string>

#include "engine/ui/Graphic.h"

namespace eng {

enum class UiMaterial { Default, Grey };
// Simple stretches the whole picture; Sliced keeps the corners of a nine-slice picture (its
// borders are listed in content/sprites/slices.json) and stretches edges and middle.
enum class ImageType { Simple, Sliced };

class Image : public Graphic {
public:
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string name) { sprite_ = std::move(name); }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float f) { fillAmount_ = Clamp01(f); }
    UiMaterial material() const { return material_; }
    ImageType imageType() const { return imageType_; }
    void SetImageType(ImageType t) { imageType_ = t; }
    void SetMaterial(UiMaterial m) { material_ = m; }
    // Sizes the element to its sprite's own pixel size, when the sprite's file is known.
    void SetNativeSize();

    // {"sprite": "name", "fillAmount": 1, "material": "Grey", "imageType": "Sliced", "color": [...]}
    void Load(const nlohmann::json& values) override;

private:
    std::string sprite_;
    float fillAmount_ = 1;
    UiMaterial material_ = UiMaterial::Default;
    ImageType imageType_ = ImageType::Simple;
};

}  // namespace eng
