#pragma once
// The game modes, as the game flow controller and the match controller name them.
enum class GameMode : int {
    Mode_Battle = 0,
    Mode_1on1 = 1,
    Mode_WorldTour = 2,
    Mode_TagMatch = 3,
    Mode_BattleNew = 4,
    Mode_Battle3VS3 = 5,
    Mode_BattleSurvival = 6,
};
