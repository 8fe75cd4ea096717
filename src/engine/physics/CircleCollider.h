#pragma once
// A circle collider: radius in the object's frame (scaled by the larger of the object's scales).
#include "engine/physics/Collider.h"

namespace eng {

class CircleCollider : public Collider {
public:
    float radius = 0.5f;

    void SetRadius(float r) {
        radius = r;
        Rebuild();
    }

    Geometry geometry() const override { return {true, {}, radius}; }
    // {"radius": r, ...the collider's values}
    void Load(const nlohmann::json& values) override;
};

}  // namespace eng
