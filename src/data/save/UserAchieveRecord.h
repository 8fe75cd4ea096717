/*
 * Holds nine counters that start at zero and presents them by name to a visitor, so that generic
 * code can read or write them.
 */
#pragma once
// The achievement counters.

struct UserAchieveRecord {
    int openChestCount = 0;
    int doBattleCount = 0;
    int upgradeCount = 0;
    int hitEnemyCount = 0;
    int battleWinCount = 0;
    int getHPItemCount = 0;
    int doBattleNewModeCount = 0;
    int doBattle3VS3ModeCount = 0;
    int doBattleSurvivalModeCount = 0;

    // Self is deduced as const or non-const, so one list serves both writing and reading.
    template <class Self, class Visit>
    static void Fields(Self& r, Visit&& visit) {
        // These names become the JSON keys; after a rename, an older record's value would not be
        // found.
        visit("openChestCount", r.openChestCount);
        visit("doBattleCount", r.doBattleCount);
        visit("upgradeCount", r.upgradeCount);
        visit("hitEnemyCount", r.hitEnemyCount);
        visit("battleWinCount", r.battleWinCount);
        visit("getHPItemCount", r.getHPItemCount);
        visit("doBattleNewModeCount", r.doBattleNewModeCount);
        visit("doBattle3VS3ModeCount", r.doBattle3VS3ModeCount);
        visit("doBattleSurvivalModeCount", r.doBattleSurvivalModeCount);
    }
};
