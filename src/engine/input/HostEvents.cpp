#include "engine/input/HostEvents.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace eng {

bool HostEvents::Apply(World& world, const HostEvent& e) {
    using Kind = HostEvent::Kind;
    switch (e.kind) {
        case Kind::Quit:
            world.Quit();
            return false;
        case Kind::FocusLost:
            SetPaused(world, true);
            break;
        case Kind::FocusGained:
            SetPaused(world, false);
            break;
        case Kind::KeyDown:
            if (e.key == "Escape")
                Input::PressBack();
            else
                Input::PressKey(e.key);
            break;
        default:
            break;
    }
    return true;
}

void HostEvents::SetPaused(World& world, bool paused) {
    if (paused_ == paused) return;  // hosts repeat focus events; the game hears each change once
    paused_ = paused;
    world.SetApplicationPaused(paused);
}

}  // namespace eng
