#pragma once
// The battle screen on its own, until the game flow builds it: the fighters' services, the
// battle arena with its match controller and match end, and the battle UI root with the
// display; and a duel against the AI started on it. Every component type must be registered.
#include <memory>

#include "battle/GameMatchInfo.h"

class GamePlayManager;
class UIPlay;
namespace eng {
class World;
}

class BattleScreen {
public:
    // Null, with a log line, when the screen's content is missing.
    static UIPlay* Build(eng::World& world);
    // One fighter a side at level 1, weapons as characters, the blue one with the given skill.
    static std::shared_ptr<GameMatchInfo> Duel(GameMode mode, int winCount, int blueNo, int redNo, int blueSkillNo);
    // Sets up the match and starts its countdown. Null when the arena is missing.
    static GamePlayManager* Start(eng::World& world, std::shared_ptr<GameMatchInfo> match);
};
