#pragma once
// Renders the world's current screen off-screen with SDL's software renderer and saves it as a
// PNG. Needs no display.
#include <string>

namespace eng {

class World;

class Screenshot {
public:
    // False, with a log line, when the picture could not be made or written.
    static bool Save(const World& world, const std::string& path);
};

}  // namespace eng
