#pragma once
// One fighter written into the test match scene.
struct TestPlayCharacterInfo {
    int characterNo = 0;
    int Lv = 0;
    int WeaponLv = 0;
    int Skill = 0;  // skill number, 0 none
    int SkillLv = 0;
    int aiLv = 0;
};
