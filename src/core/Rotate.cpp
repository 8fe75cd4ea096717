/*
 * Start saves the object's width and rotation; Update scales that saved width by the cosine of a
 * growing angle.
 */
#include "core/Rotate.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

void Rotate::Start() {
    angle = {0, 0, gameObject().localRotation()};
    baseWidth = gameObject().localScale().x;
}

void Rotate::Update() {
    angle.y += world().time().deltaTime() * 100;
    const eng::Vec3 s = gameObject().localScale();
    // Scaling the saved width keeps the narrowing from compounding each frame: 60 degrees gives
    // half of it, and 180 degrees gives its negative.
    gameObject().SetLocalScale({baseWidth * std::cos(angle.y * eng::kDeg2Rad), s.y, s.z});
    gameObject().SetLocalRotation(angle.z);
}
