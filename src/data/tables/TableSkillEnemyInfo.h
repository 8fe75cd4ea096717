#pragma once
// AI tuning of a skill at one AI level (Table_SkillEnemy, list per No).


class TableRowReader;

struct TableSkillEnemyInfo {
    static TableSkillEnemyInfo Read(TableRowReader& row);

    int No = 0;  // skill number
    int AILv = 0;  // AI level of this row
    float ActionCheckTerm = 0.0f;  // seconds between skill decisions
    float SkillDistanceMinX = 0.0f;  // horizontal skill window, lower bound
    float SkillDistanceMaxX = 0.0f;  // horizontal skill window, upper bound
    float SkillDistanceMinY = 0.0f;  // vertical skill window, lower bound
    float SkillDistanceMaxY = 0.0f;  // vertical skill window, upper bound
    int Direction = 0;  // facing the skill needs: -1 away from the enemy, 1 toward it, else either
    int DistanceCheck = 0;  // percent chance of the distance check
};
