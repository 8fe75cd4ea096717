#pragma once
// The game's window: 1280x720, resizable, the logical screen letter-boxed into it. It turns the
// host's events into the game's: window close quits, Escape is the back key, other keys are key
// presses, losing focus pauses the application and getting it back resumes it.
#include <memory>
#include <string>

namespace eng {

class World;

class GameWindow {
public:
    // Null, with a log line, when no window can be opened (no display).
    static std::unique_ptr<GameWindow> Open(const std::string& title);
    virtual ~GameWindow() = default;

    // Handles the pending events; false once the window has been closed.
    virtual bool HandleEvents(World& world) = 0;
    // The application is paused while the window is out of focus.
    virtual bool paused() const = 0;
    virtual void Draw(const World& world) = 0;
};

}  // namespace eng
