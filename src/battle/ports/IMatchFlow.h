#pragma once
// What the match controller asks of the game flow around it: the first-play tutorial and its
// battle hooks, the user key, the match-start analytics events and the player's league rank.
// The game flow controller implements it.
#include <string>

#include "data/types/GameMode.h"

class IMatchFlow {
public:
    virtual ~IMatchFlow() = default;
    virtual bool IsTutorialState() const = 0;  // the first-play tutorial runs
    virtual void CreateUserKey() = 0;          // does nothing when a user key exists
    virtual void SendCustomEvent(const std::string& name) = 0;
    virtual bool IsAttackTutorialFinish() const = 0;
    virtual void StartBattleTutorial() = 0;
    virtual int GetLeagueRank(GameMode mode) const = 0;  // the player's rank in that league
};
