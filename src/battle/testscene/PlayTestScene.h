#pragma once
// The test match scene as objects: the battle's shared managers, the arena, the match end and
// the scene's controller holding one mode's fighters. The command line and the benchmarks build it.
#include <nlohmann/json_fwd.hpp>

#include <string>

class PlayTestGameManager;
namespace eng {
class World;
}

class PlayTestScene {
public:
    static constexpr const char* kMatchesPath = "config/TestMatches.json";

    // The scene's values for a mode named on the command line (battle, 1on1, tagmatch, 3vs3,
    // survival); null when the scene has none.
    static nlohmann::json ModeValues(const std::string& mode);
    // Builds the scene in the world; the match starts with the first frame. The result opens in
    // the installed result popups (GameWiring installs them); with aiBothSides the player's side
    // plays itself. The game's components are registered first (RegisterGameComponents).
    static PlayTestGameManager* Build(eng::World& world, const nlohmann::json& values, bool aiBothSides);
};
