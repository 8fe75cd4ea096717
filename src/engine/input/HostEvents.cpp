/*
 * Routes each host event to the world, the key handlers or the UI, and tells the host loop whether
 * to go on. Pause state and the UI input object are kept between events; the latter is made on
 * first use.
 */
#include "engine/input/HostEvents.h"

#include "engine/input/Input.h"
#include "engine/input/PointerState.h"
#include "engine/render/UiView.h"
#include "engine/scene/World.h"
#include "engine/ui/UiInput.h"

namespace eng {

// Defined here, where UiInput is a complete type, because the header only declares it and the
// unique_ptr member must be able to delete it.
HostEvents::HostEvents() = default;
HostEvents::~HostEvents() = default;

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
            // Escape reaches the back handlers only, while Backspace and Return act on the UI and
            // are then also delivered as ordinary key presses.
            if (e.key == "Escape") {
                Input::PressBack();
                break;
            }
            if (e.key == "Backspace") Ui(world).Backspace();
            if (e.key == "Return") Ui(world).Submit();
            Input::PressKey(e.key);
            break;
        case Kind::TextInput:
            Ui(world).Type(e.key);
            break;
        case Kind::PointerDown:
        case Kind::PointerUp:
        case Kind::PointerMove:
            Pointer(world, e);
            break;
    }
    return true;
}

UiInput& HostEvents::Ui(World& world) {
    // A different world gets a new UiInput, since the old one is bound to the world it was built
    // with.
    if (!ui_ || uiWorld_ != &world) {
        ui_ = std::make_unique<UiInput>(world);
        uiWorld_ = &world;
    }
    return *ui_;
}

void HostEvents::Pointer(World& world, const HostEvent& e) {
    const Vec2 at = UiView::Of(world).FromScreen(e.screen);
    PointerState& state = PointerState::Of(world);
    // The shared state keeps the raw screen point, while the UI calls below get the converted one.
    // It is updated first, so code run by those calls already sees the new position and button
    // state. A move leaves held as it was.
    state.screen = e.screen;
    if (e.kind == HostEvent::Kind::PointerDown) state.held = true;
    else if (e.kind == HostEvent::Kind::PointerUp) state.held = false;
    if (e.kind == HostEvent::Kind::PointerDown)
        Ui(world).Press(at);
    else if (e.kind == HostEvent::Kind::PointerUp)
        Ui(world).Release(at);
    else
        Ui(world).Move(at);
}

void HostEvents::SetPaused(World& world, bool paused) {
    if (paused_ == paused) return;  // hosts repeat focus events; the game hears each change once
    paused_ = paused;
    world.SetApplicationPaused(paused);
}

}  // namespace eng
