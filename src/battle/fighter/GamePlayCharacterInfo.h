#pragma once
// The set-up of one fighter of a match: character, levels, skill, AI level and overhead name.
#include <string>

struct GamePlayCharacterInfo {
    int characterNo = 0;
    int lv = 0;
    int weaponNo = 0;  // equal to characterNo: each character has its own weapon
    int weaponLv = 0;
    int skillNo = 0;   // a SkillType number; 0 = no skill
    int skillLv = 0;
    int aiLv = 0;      // 0 = the AI's built-in defaults
    std::string nickName;
};
