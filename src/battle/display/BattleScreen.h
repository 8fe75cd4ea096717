#pragma once
// The battle screen until the game flow builds it: the battle UI root with the display, over the
// test match scene, linked so the match controller, the match end and the fighters show on it.
#include <nlohmann/json_fwd.hpp>

#include <memory>

#include "battle/match/GameMatchInfo.h"

class GamePlayManager;
class PlayTestGameManager;
class UIPlay;
namespace eng {
class World;
}

class BattleScreen {
public:
    // The player's duel: the test scene's values for it.
    static constexpr const char* kDuelPath = "config/PlayDuel.json";

    static nlohmann::json DuelValues();
    // Builds the display, then the test match scene with the given values showing on it; the
    // match starts with the first frame (aiBothSides: the player's side plays itself) and its
    // result opens in the installed result popups. Null, with a log line, when the screen is
    // missing. The game's components are registered first (RegisterGameComponents).
    static UIPlay* Build(eng::World& world, const nlohmann::json& values, bool aiBothSides = false);
    // Sets the match up again from the start on the screen (the countdown follows).
    static GamePlayManager* Start(eng::World& world, std::shared_ptr<GameMatchInfo> match);
};
