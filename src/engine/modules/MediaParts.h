#pragma once
// The media module's own pieces, gathered by its entry point (MediaModule.cpp).
#include <memory>
#include <string>

namespace eng {

class GameWindow;

std::unique_ptr<GameWindow> OpenSdlWindow(const std::string& title);

}  // namespace eng
