#pragma once
// Base of the drawn UI elements: a tint colour and whether the element takes pointer hits.
#include "engine/scene/Colored.h"
#include "engine/scene/Component.h"

namespace eng {

class Graphic : public Component, public Colored {
public:
    Color color() const override { return color_; }
    void SetColor(Color c) override { color_ = c; }
    bool raycastTarget = true;

    // {"color": [r, g, b, a], "raycastTarget": bool}
    void Load(const nlohmann::json& values) override;

private:
    Color color_{};
};

// Reads [r, g, b] or [r, g, b, a] (0..1); the fallback when absent or malformed.
Color ReadColor(const nlohmann::json& values, const char* key, Color fallback);

}  // namespace eng
