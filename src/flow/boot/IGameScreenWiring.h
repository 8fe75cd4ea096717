#pragma once
// What the boot screen tells the composition root once it has loaded the game screen: its UI
// root is there to be wired (platform, shell and online services) before its start-up runs.
class UIManager;

class IGameScreenWiring {
public:
    virtual ~IGameScreenWiring() = default;
    virtual void GameScreenLoaded(UIManager& ui) = 0;
};
