#pragma once
// The pointer as the host last reported it, for game objects outside the UI that follow a press
// and a drag themselves (the lobby's column of training rooms): screen pixels from the
// bottom-left and whether it is held. The UI's pointer input keeps it; the UI still gets its own
// events as before.
#include "engine/scene/Component.h"
#include "engine/util/Math.h"

namespace eng {

class World;

class PointerState : public Component {
public:
    static PointerState& Of(World& world);

    Vec2 screen{};
    bool held = false;
};

}  // namespace eng
