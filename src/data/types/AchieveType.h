/*
 * Numbers the events achievements count. Values 1 to 6 match DailyMissionType, but the mode
 * battles are 10 to 12 here and 7 to 9 there, so never cast between the two.
 */
#pragma once
// The counted achievement events.
enum class AchieveType : int {
    OpenChest = 1,
    DoBattle = 2,
    Upgrade = 3,
    HitEnemy = 4,
    BattleWin = 5,
    GetHPItem = 6,
    CharacterLv = 7,
    WeaponLv = 8,
    SkillLv = 9,
    doBattleNewMode = 10,
    doBattle3VS3Mode = 11,
    doBattleSurvivalMode = 12,
};
