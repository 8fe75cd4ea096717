#pragma once
// Keys from the host: the back key (Escape in the window, the phone's back button) and other
// key presses by name ("Space", "J", "Left"). Handlers run in subscription order; a handler may
// subscribe or cancel others while an event is delivered (new ones hear the next event).
#include <functional>
#include <string_view>

#include "engine/input/Subscription.h"

namespace eng {

class Input {
public:
    [[nodiscard]] static Subscription OnBack(std::function<void()> handler);
    static void PressBack();

    [[nodiscard]] static Subscription OnKeyDown(std::function<void(std::string_view key)> handler);
    static void PressKey(std::string_view key);
};

}  // namespace eng
