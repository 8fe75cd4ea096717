#pragma once
// Turns host events into the game's: quit ends the run, Escape is the back key, other keys are
// key presses, losing focus pauses the application once and getting it back resumes it.
#include "engine/input/HostEvent.h"

namespace eng {

class World;

class HostEvents {
public:
    // False when the event ends the run.
    bool Apply(World& world, const HostEvent& event);
    bool paused() const { return paused_; }

private:
    void SetPaused(World& world, bool paused);
    bool paused_ = false;
};

}  // namespace eng
