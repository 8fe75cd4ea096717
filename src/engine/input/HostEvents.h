#pragma once
// Turns host events into the game's: quit ends the run, Escape is the back key, other keys are
// key presses, losing focus pauses the application once and getting it back resumes it, and the
// pointer (the mouse acting as a touch) goes to the UI's top-most element under it, and typing
// (with Backspace and Return) goes to the focused input field.
#include <memory>

#include "engine/input/HostEvent.h"

namespace eng {

class UiInput;
class World;

class HostEvents {
public:
    HostEvents();
    ~HostEvents();

    // False when the event ends the run.
    bool Apply(World& world, const HostEvent& event);
    bool paused() const { return paused_; }

private:
    void SetPaused(World& world, bool paused);
    void Pointer(World& world, const HostEvent& e);
    UiInput& Ui(World& world);

    bool paused_ = false;
    std::unique_ptr<UiInput> ui_;
    const World* uiWorld_ = nullptr;
};

}  // namespace eng
