#pragma once
// The lobby's pages and the battle, switched by number (UIMain.UIPage).
enum class UIPage : int {
    page_Main = 0,
    page_CharacterSelect = 1,
    page_CharacterUpgrade = 2,
    page_CharacterUpgradeFromTraining = 3,
    page_WorldTour = 4,
    page_WorldTourCharacterSelect = 5,
    page_BattleNew = 6,
    page_Battle3VS3 = 7,
    page_BattleSurvival = 8,
    page_CharacterUpgradeFromBattleNew = 9,
    page_Play = 10,
};
