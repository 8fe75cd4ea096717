#pragma once
// Spins its object about the vertical axis at 100 degrees per second of scaled time. The
// transform is 2D, so the turn shows as the object's width narrowing and widening.
#include "engine/scene/Component.h"
#include "engine/util/Math.h"

class Rotate : public eng::Component {
public:
    eng::Vec3 angle;  // Euler angles in degrees

    void Start() override;
    void Update() override;

private:
    float baseWidth = 1;
};
