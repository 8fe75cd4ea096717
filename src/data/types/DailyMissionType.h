#pragma once
// The events a daily mission counts.
enum class DailyMissionType : int {
    openChest = 1,
    doBattle = 2,
    upgrade = 3,
    hitEnemy = 4,
    battleWin = 5,
    getHPItem = 6,
    doBattleNewMode = 7,
    doBattle3VS3Mode = 8,
    doBattleSurvivalMode = 9,
};
