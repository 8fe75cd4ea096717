#pragma once
// Opens the game screen on the lobby's main page by hand, without the game flow's own start-up
// (shell tests): the tables, the shell's UI from content, the game flow wired in with its battle
// screen, and the UI started. The game itself boots through the boot screen instead.
namespace eng {
class World;
}
class UIManager;

class LobbyScreen {
public:
    static constexpr const char* kScreen = "Game";

    // Every component the screen names, the battle's included (once per run).
    static void RegisterComponents();
    // Null, with a log line, when the screen could not be built.
    static UIManager* Open(eng::World& world);
};
