#pragma once
// One event from the host (the window, or a test standing in for it), already free of SDL.
#include <string>

#include "engine/util/Math.h"

namespace eng {

struct HostEvent {
    enum class Kind { Quit, FocusLost, FocusGained, KeyDown, TextInput, PointerDown, PointerUp, PointerMove };
    Kind kind = Kind::Quit;
    std::string key;  // KeyDown: the key's name ("Escape" is the back key); TextInput: UTF-8 typed
    Vec2 screen;      // pointer events: screen point, pixels from the bottom-left
};

}  // namespace eng
