#pragma once
// AI attack tuning of a character at one AI level (Table_CharacterEnemy, list per No).


class TableRowReader;

struct TableCharacterEnemyInfo {
    static TableCharacterEnemyInfo Read(TableRowReader& row);

    int No = 0;  // character number
    int AILv = 0;  // AI level of this row
    float ActionCheckTerm = 0.0f;  // seconds between attack decisions
    float AttackDistanceMinX = 0.0f;  // horizontal attack window, lower bound
    float AttackDistanceMaxX = 0.0f;  // horizontal attack window, upper bound
    float AttackDistanceMinY = 0.0f;  // vertical attack window, lower bound
    float AttackDistanceMaxY = 0.0f;  // vertical attack window, upper bound
    int DirectionCheck = 0;  // percent chance of testing the facing
    int DistanceCheck = 0;  // percent chance of testing the distance window
};
