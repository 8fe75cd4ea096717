#pragma once
// The front ends that draw: the game window, and a screenshot written without a display.
#include <string>

namespace eng {
class World;
}

// Runs the world in a window at 60 frames a second until it is closed (or, with frames > 0,
// for that many frames). While the window is out of focus the game is paused and does not
// advance. False when no window could be opened. Closing the window quits the world.
bool RunWindow(eng::World& world, int frames);

// Runs the given number of frames headless, then saves the screen as a PNG. The exit status.
int RunScreenshot(eng::World& world, const std::string& path, int frames);
