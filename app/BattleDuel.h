#pragma once
// Until the lobby exists, the game opens on the battle screen: a best-of-three duel the player
// plays with the attack and skill buttons (or Space/A and S) against the AI.
namespace eng {
class World;
}

// False, with a log line, when the battle screen could not be built. The game is wired first
// (GameWiring): the result opens in its stand-in, which plays the duel again.
bool OpenBattleDuel(eng::World& world);
