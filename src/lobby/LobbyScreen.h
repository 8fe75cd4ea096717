#pragma once
// Opens the game screen on the lobby's main page, with today's duel reachable from it, until the
// game flow controller's start-up does this: the tables, the shell's UI from content, the flow
// stand-in wired in, and the UI started.
namespace eng {
class World;
}
class UIManager;
class UIPopupManager;

class LobbyScreen {
public:
    static constexpr const char* kScreen = "Game";

    // Every component the screen names, the battle's included (once per run).
    static void RegisterComponents();
    // Null, with a log line, when the screen could not be built.
    static UIManager* Open(eng::World& world);

private:
    static void InstallPopupPorts(eng::World& world, UIPopupManager& popups);
};
