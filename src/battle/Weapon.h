#pragma once
// The fighter's weapon. Only the knock-back kinds of its hits are declared here so far; the
// swing, damage and trigger relay come with the weapons themselves.
#include "engine/scene/Component.h"

class Weapon : public eng::Component {
public:
    // Knock-back kind of a hit.
    enum class ImpactType { None = 0, CollisionReverse = 1, Up = 2, Bottom = 3, Horizontal = 4 };
};
