#pragma once
// The shipped battle arena with its fighter slots, stages and cameras in a headless world, the
// shipped fighters, weapons and tables, and the match controller's stand-ins, wired as the game
// is with the network, reward video and shell fakes.
#include <memory>
#include <vector>

#include "battle/match/MatchStandIns.h"
#include "battle/match/GameMatchInfo.h"
#include "battle/match/GamePlayManager.h"
#include "battle/fighter/PlayCharacter.h"
#include "flow/GameWiring.h"
#include "support/TestWorld.h"

struct MatchFixture : TestWorld {
    explicit MatchFixture(uint64_t seed = 7);

    // One fighter per side, character numbers as given, all levels 1.
    static std::shared_ptr<GameMatchInfo> Duel(GameMode mode, int winCount, int blueNo = 1, int redNo = 2);
    // Sets up and starts the match, and steps through the countdown.
    void Begin(std::shared_ptr<GameMatchInfo> info, bool blueByAI = false);
    // Knocks a side's first fighter out through its own hit rules.
    void KnockOut(int side);
    // Wires the game again with the fixture's fakes and these ports over them.
    void Rewire(const GamePorts& more);
    // Steps until the controller is in the state (false at the limit).
    bool StepToState(GamePlayManager::GameState state, int limit = 60 * 120);

    PlayCharacter* Blue(int i = 0) const;
    PlayCharacter* Red(int i = 0) const;

    GamePlayManager* match = nullptr;
    eng::GameObject* battle = nullptr;
    fakes::MatchDisplay* display = nullptr;
    fakes::MatchEnd* end = nullptr;
    fakes::MatchFlow* flow = nullptr;
    fakes::MatchSkills* skills = nullptr;
    fakes::Network* network = nullptr;
    fakes::ScriptedAds* ads = nullptr;
    fakes::Shell* shell = nullptr;
    UIPopup_Revive* revive = nullptr;
    // The network, reward video and shell fakes installed, the other ports the stand-ins.
    GamePorts fakePorts;
    std::unique_ptr<GameWiring> wiring;
};
