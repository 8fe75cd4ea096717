#pragma once
// The battle arena of the match tests with the real match end linked in, recording servers,
// popups and goods installed as the game's ports, a recording game flow, and set reward lists.
#include <memory>

#include "battle/result/MatchEndStandIns.h"
#include "battle/match/MatchFixture.h"
#include "battle/result/GamePlayResult.h"
#include "data/save/UserData.h"

struct MatchEndFixture : MatchFixture {
    explicit MatchEndFixture(uint64_t seed = 7);

    // The match set up (not started) and decided with the given side defeated; the result filled.
    void Decide(std::shared_ptr<GameMatchInfo> info, int defeatedSide);
    // A survival match set up and ended with the player at this place.
    void DecideSurvival(int rank, int opponents = 4);
    // One blue and n red fighters of one entry each (survival, three-against-three shapes).
    static std::shared_ptr<GameMatchInfo> Teams(GameMode mode, int blue, int red);
    UserData Stored() const;
    int StoredGold() const;
    GameResultInfo& result() const { return match->resultInfo(); }

    GamePlayResult* matchEnd = nullptr;
    fakes::RankServer* rank = nullptr;
    fakes::LeagueServer* league = nullptr;
    fakes::ResultPopups* popups = nullptr;
    fakes::EndFlow* endFlow = nullptr;
};
