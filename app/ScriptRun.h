#pragma once
// `tobrel --script FILE`: drives the game by a script of UI steps (see the README), headless or
// in the window to watch it. The exit status: 0 when every line was met, 1 naming the first
// that was not.
#include <string>

namespace eng {
class World;
}

int RunScript(eng::World& world, const std::string& path, bool inWindow);
