#pragma once
// The clients the ranking popups talk to, installed once at start-up (the game's wiring, or a
// test fixture). A popup that finds its client missing logs it once and shows its failure.
class BattleModeComs;
class RankDataManager;

class RankingPorts {
public:
    static void Install(RankDataManager* rank, BattleModeComs* league);
    static RankDataManager* Rank();
    static BattleModeComs* League();
};
