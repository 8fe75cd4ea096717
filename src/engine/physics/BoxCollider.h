#pragma once
// A box collider: size in the object's frame (scaled by the object's scale).
#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider : public Collider {
public:
    Vec2 size{1, 1};

    void SetSize(Vec2 s) {
        size = s;
        Rebuild();
    }

    Geometry geometry() const override { return {false, size * 0.5f, 0}; }
    // {"size": [w, h], ...the collider's values}
    void Load(const nlohmann::json& values) override;
};

}  // namespace eng
