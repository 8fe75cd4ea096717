#pragma once
// What the battle display reads of the game flow: the mode being played and whether the
// first-play tutorial runs; and where an abandoned match goes. The game flow controller
// implements it.
#include "data/types/GameMode.h"

class IPlayFlow {
public:
    virtual ~IPlayFlow() = default;
    virtual GameMode GetGameMode() const = 0;
    virtual bool IsTutorialState() const = 0;
    // Leaves the battle for the lobby; false: no result is shown.
    virtual void EndPlay(bool showResult) = 0;
};
