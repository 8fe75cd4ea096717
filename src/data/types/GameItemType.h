#pragma once
// The kind of a reward or offer.
enum class GameItemType : int {
    character = 1,
    weapon = 2,
    skill = 3,
    newCharacter = 4,
    gem = 11,
    gold = 12,
    chest = 21,
};
